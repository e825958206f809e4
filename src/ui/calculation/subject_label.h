#pragma once

#include <QFont>
#include <QLabel>

namespace rooftop {

// The unit a window opened from a calculation screen is about, large and in
// the screens' ink, at its top.
inline QLabel* subjectLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName("Soggetto");
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet("color: #1d3b57;");
    return label;
}

} // namespace rooftop
