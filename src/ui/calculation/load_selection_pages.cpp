#include "ui/calculation/load_selection_pages.h"

#include "core/calculation/load_selection_table.h"
#include "core/calculation/quantities.h"
#include "core/geometry/twips.h"
#include "core/strings/number_text.h"
#include "ui/platform/fonts.h"
#include "ui/platform/own_words.h"
#include "ui/platform/qt_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace rooftop {

namespace {

constexpr double kMargin = 720; // half an inch: 12.7 mm
constexpr double kPageWidth = kA4WidthTwips;
constexpr double kPageHeight = kA4HeightTwips;
constexpr double kWidth = kPageWidth - 2 * kMargin;
constexpr double kFooterHeight = 360;
constexpr double kBottom = kPageHeight - kMargin - kFooterHeight;
constexpr double kCellGap = 110;     // between two columns
constexpr double kWrappedMin = 1300; // the notes or reasons column at least
constexpr double kTablePoints = 7;
constexpr double kSmallestPoints = 5;

QFont font(double points, bool bold = false) {
    return pageFont(QStringLiteral("DejaVu Sans"), FontKind::Sans, points, bold);
}

// A table whose last column takes the width left and wraps; the others are as
// wide as their widest cell, numbers right-aligned.
struct Table {
    QStringList headings;
    std::vector<bool> right;
    std::vector<QStringList> rows;
    double points = kTablePoints;
    std::vector<double> widths;
    double headingHeight = 0;
    std::vector<double> rowHeights;

    void layOut() {
        const std::size_t n = static_cast<std::size_t>(headings.size());
        // The table is set smaller until its fixed columns leave room for the
        // wrapped one.
        for (;; points -= 0.5) {
            const QFontMetricsF cell(font(points));
            const QFontMetricsF head(font(points, true));
            widths.assign(n, 0);
            for (std::size_t c = 0; c + 1 < n; ++c) {
                for (const QString& line : headings[qsizetype(c)].split('\n')) {
                    widths[c] = std::max(widths[c], head.horizontalAdvance(line));
                }
                for (const QStringList& row : rows) {
                    widths[c] = std::max(widths[c], cell.horizontalAdvance(row[qsizetype(c)]));
                }
                widths[c] += 20; // what rounding of glyph widths may add on paper
            }
            double fixed = 0;
            for (std::size_t c = 0; c + 1 < n; ++c) {
                fixed += widths[c] + kCellGap;
            }
            widths[n - 1] = kWidth - fixed;
            if (widths[n - 1] >= kWrappedMin || points <= kSmallestPoints) {
                break;
            }
        }
        const QFontMetricsF cell(font(points));
        const QFontMetricsF head(font(points, true));
        headingHeight = 2 * head.lineSpacing() + 60;
        rowHeights.clear();
        for (const QStringList& row : rows) {
            const QRectF wrapped =
                cell.boundingRect(QRectF(0, 0, widths[n - 1], 1e6), Qt::TextWordWrap, row.back());
            rowHeights.push_back(std::max(cell.lineSpacing(), wrapped.height()) + 50);
        }
    }

    double left(std::size_t column) const {
        double x = kMargin;
        for (std::size_t c = 0; c < column; ++c) {
            x += widths[c] + kCellGap;
        }
        return x;
    }

    void paintHeading(QPainter& painter, double y) const {
        painter.setFont(font(points, true));
        for (std::size_t c = 0; c < widths.size(); ++c) {
            painter.drawText(QRectF(left(c), y, widths[c], headingHeight - 60),
                             (right[c] ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom,
                             headings[qsizetype(c)]);
        }
        painter.drawLine(QPointF(kMargin, y + headingHeight - 30),
                         QPointF(kMargin + kWidth, y + headingHeight - 30));
    }

    void paintRow(QPainter& painter, std::size_t r, double y) const {
        painter.setFont(font(points));
        if (r % 2 == 1) {
            painter.fillRect(QRectF(kMargin, y, kWidth, rowHeights[r]), QColor(240, 240, 240));
        }
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const bool wraps = c + 1 == widths.size();
            painter.drawText(QRectF(left(c), y + 25, widths[c], rowHeights[r] - 25),
                             (right[c] ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop |
                                 (wraps ? Qt::TextWordWrap : 0),
                             rows[r][qsizetype(c)]);
        }
    }
};

// What a page draws, top down: blocks of text and rows of the tables.
struct Block {
    enum class Kind { Title, Text, Caption, Heading, Row };
    Kind kind;
    QString text;                 // Title, Text, Caption
    const Table* table = nullptr; // Heading, Row
    std::size_t row = 0;
    double height = 0;
};

struct Content {
    Table ranking;
    Table rejected;
    QString note;
    std::vector<std::vector<Block>> pages;
};

double textHeight(const QString& text, const QFont& f) {
    return QFontMetricsF(f)
        .boundingRect(QRectF(0, 0, kWidth, 1e6), Qt::TextWordWrap, text)
        .height();
}

QString requestText(const LoadSelectionRequest& request, int language) {
    const char sep = request.decimalSeparator;
    auto words = [&](OwnTextKey key) { return ownWords(key, language); };
    QStringList lines;
    const QString mode = qtText(request.conditions.mode);
    lines << words("required_capacity") + ": " +
                 qtText(shortestText(request.requiredCapacity, sep)) + " kW (" + mode + ")";
    if (request.requiredSensible) {
        lines << words("required_sensible_capacity") + ": " +
                     qtText(shortestText(*request.requiredSensible, sep)) + " kW";
    }
    lines << words("series") + ": " +
                 (request.series ? qtText(seriesName(*request.series)) : words("all_series")) +
                 "; " + qtText(loadSelectionCaption(CaptionRole::RefrigerantList, language)) +
                 ": " +
                 (request.refrigerant ? qtText(refrigerantText(*request.refrigerant))
                                      : words("all_refrigerants"));
    lines << words("max_oversize") + ": " +
                 (request.maxOversize ? qtText(shortestText(*request.maxOversize, sep)) + " %"
                                      : words("no_limit"));
    QStringList conditions;
    for (const ConditionInfo& info : kConditions) {
        const std::string& text = request.conditions.conditions[info.condition];
        if (info.condition == Condition::OutdoorShare && request.series &&
            !hasCondition(*request.series, info.condition)) {
            continue;
        }
        conditions << qtText(loadSelectionCaption(info.caption, language)) + ": " +
                          (text.empty()
                               ? words("each_models_nominal_flow")
                               : qtText(text) + " " + qtText(quantityRow(info.condition).unit));
    }
    lines << conditions.join(QStringLiteral("; "));
    return lines.join('\n');
}

Table rankingTable(const LoadSelectionRequest& request, const LoadSelection& selection,
                   int language) {
    const bool sensible = asksSensibleLoad(request.conditions.mode);
    Table t;
    std::vector<RankingColumn> shown;
    for (const RankingColumnInfo& info : kRankingColumns) {
        if (info.column == RankingColumn::Sensible && !sensible) {
            continue;
        }
        shown.push_back(info.column);
        t.headings << twoLines(ownWords(info.heading, language));
        t.right.push_back(isNumberColumn(info.column));
    }
    int rank = 0;
    for (const Candidate& c : selection.ranked) {
        ++rank;
        QStringList row;
        for (const RankingColumn column : shown) {
            row << qtText(rankingCell(c, rank, column, request.decimalSeparator, language));
        }
        t.rows.push_back(row);
    }
    return t;
}

Table rejectedTable(const LoadSelectionRequest& request, const LoadSelection& selection,
                    int language) {
    const char sep = request.decimalSeparator;
    Table t;
    for (const RankingColumn column :
         {RankingColumn::Model, RankingColumn::Refrigerant, RankingColumn::AirFlow,
          RankingColumn::Capacity, RankingColumn::Margin}) {
        t.headings << twoLines(ownWords(rankingColumn(column).heading, language));
        t.right.push_back(isNumberColumn(column));
    }
    t.headings << ownWords("reason", language);
    t.right.push_back(false);
    for (const Candidate& c : selection.rejected) {
        QStringList row;
        for (const RankingColumn column :
             {RankingColumn::Model, RankingColumn::Refrigerant, RankingColumn::AirFlow,
              RankingColumn::Capacity, RankingColumn::Margin}) {
            row << qtText(rankingCell(c, 0, column, sep, language));
        }
        row << qtText(rejectionText(c, language, sep));
        t.rows.push_back(row);
    }
    return t;
}

// The blocks in pages: a table's heading again atop each page it goes on to,
// and a caption never alone at the foot of a page.
void paginate(Content& content, const std::vector<Block>& blocks) {
    content.pages.assign(1, {});
    double y = kMargin;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        double needed = b.height;
        if (b.kind == Block::Kind::Caption && i + 2 < blocks.size()) {
            needed += blocks[i + 1].height + blocks[i + 2].height;
        }
        if (y + needed > kBottom && !content.pages.back().empty()) {
            content.pages.emplace_back();
            y = kMargin;
            if (b.kind == Block::Kind::Row) {
                content.pages.back().push_back(
                    {Block::Kind::Heading, {}, b.table, 0, b.table->headingHeight});
                y += b.table->headingHeight;
            }
        }
        content.pages.back().push_back(b);
        y += b.height;
    }
}

void paintPage(QPainter& painter, const Content& content, std::size_t page, int language) {
    painter.setPen(Qt::black);
    double y = kMargin;
    for (const Block& b : content.pages[page]) {
        switch (b.kind) {
        case Block::Kind::Title:
            painter.setFont(font(14, true));
            painter.drawText(QRectF(kMargin, y, kWidth, b.height), Qt::AlignLeft | Qt::AlignTop,
                             b.text);
            break;
        case Block::Kind::Text:
            painter.setFont(font(8.5));
            painter.drawText(QRectF(kMargin, y, kWidth, b.height),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, b.text);
            break;
        case Block::Kind::Caption:
            painter.setFont(font(10, true));
            painter.drawText(QRectF(kMargin, y + 120, kWidth, b.height - 120),
                             Qt::AlignLeft | Qt::AlignTop, b.text);
            break;
        case Block::Kind::Heading:
            b.table->paintHeading(painter, y);
            break;
        case Block::Kind::Row:
            b.table->paintRow(painter, b.row, y);
            break;
        }
        y += b.height;
    }
    painter.setFont(font(7));
    const QRectF footer(kMargin, kPageHeight - kMargin - kFooterHeight + 120, kWidth,
                        kFooterHeight - 120);
    painter.drawLine(footer.topLeft() - QPointF(0, 40), footer.topRight() - QPointF(0, 40));
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, content.note);
    painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
                     ownWords("page_of", language,
                              {std::to_string(page + 1), std::to_string(content.pages.size())}));
}

} // namespace

std::vector<Page> loadSelectionPages(const LoadSelectionRequest& request,
                                     const LoadSelection& selection, int languageCode) {
    auto content = std::make_shared<Content>();
    content->ranking = rankingTable(request, selection, languageCode);
    content->rejected = rejectedTable(request, selection, languageCode);
    content->ranking.layOut();
    content->rejected.layOut();
    content->note = ownWords("selection_figures_note", languageCode);

    std::vector<Block> blocks;
    const QString title = ownWords("selection_by_load", languageCode);
    blocks.push_back(
        {Block::Kind::Title, title, nullptr, 0, textHeight(title, font(14, true)) + 120});
    const QString asked = requestText(request, languageCode);
    blocks.push_back({Block::Kind::Text, asked, nullptr, 0, textHeight(asked, font(8.5)) + 60});
    auto addTable = [&](OwnTextKey caption, const Table& table) {
        const QString text =
            QStringLiteral("%1 (%2)").arg(ownWords(caption, languageCode)).arg(table.rows.size());
        blocks.push_back(
            {Block::Kind::Caption, text, nullptr, 0, textHeight(text, font(10, true)) + 180});
        if (table.rows.empty()) {
            return;
        }
        blocks.push_back({Block::Kind::Heading, {}, &table, 0, table.headingHeight});
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            blocks.push_back({Block::Kind::Row, {}, &table, r, table.rowHeights[r]});
        }
    };
    addTable("suitable_models", content->ranking);
    addTable("models_left_out", content->rejected);
    paginate(*content, blocks);

    std::vector<Page> pages;
    for (std::size_t p = 0; p < content->pages.size(); ++p) {
        pages.push_back(
            {QSizeF(kPageWidth, kPageHeight), [content, p, languageCode](QPainter& painter) {
                 paintPage(painter, *content, p, languageCode);
             }});
    }
    return pages;
}

} // namespace rooftop
