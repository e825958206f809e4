/*
 * Builds the part-load chart: outdoor temperature along the bottom, capacity in kW on a left axis,
 * EER on a right one, and a solid and a dashed line for each fitted compressor step. Each step's
 * points come from the sweep entries that have a result for that step. A step with no points is
 * dropped, and both value axes are then sized to the largest figure drawn. The chart is returned
 * without a parent, so the caller takes it over, as the page painter does by adding it to a scene.
 */
#include "ui/calculation/part_load_view.h"

#include "core/texts/own_texts.h"

#include <QPen>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <array>

namespace rooftop {

namespace {

// One colour per step, the same for its capacity and its EER.
const std::array<QColor, 4> kStepColours{QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28),
                                         QColor(0x2c, 0xa0, 0x2c), QColor(0x94, 0x67, 0xbd)};

} // namespace

QChart* buildPartLoadChart(const PartLoadView& view) {
    auto* chart = new QChart();
    chart->setTitle(qtText(ownText("steps_chart_title", view.language)));
    chart->legend()->setAlignment(Qt::AlignBottom);
    // Each entry drawn as its line: the step's colour, solid for the capacity,
    // dashed for the EER.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    auto* x = new QValueAxis(chart);
    x->setTitleText(qtText(ownText("outdoor_temperature_c", view.language)));
    x->setLabelFormat("%.0f");
    x->setTickCount(6); // every 5 K from 20 degC
    auto* capacityAxis = new QValueAxis(chart);
    capacityAxis->setTitleText(qtText(ownText("capacity_kw_unit", view.language)));
    capacityAxis->setLabelFormat("%.0f");
    auto* eerAxis = new QValueAxis(chart);
    eerAxis->setTitleText(qtText(ownText("eer_w_w", view.language)));
    eerAxis->setLabelFormat("%.1f");
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(capacityAxis, Qt::AlignLeft);
    chart->addAxis(eerAxis, Qt::AlignRight);

    const PartLoadPage& page = view.page;
    const int fitted = page.steps.fitted;
    double capacityMax = 0;
    double eerMax = 0;
    for (int k = 1; k <= fitted; ++k) {
        auto* capacity = new QLineSeries(chart);
        auto* eer = new QLineSeries(chart);
        // Colours repeat past four steps: step 5 takes index 4 % 4 = 0, the colour of step 1, and
        // only its name tells it apart.
        const QColor colour = kStepColours[static_cast<std::size_t>(k - 1) % kStepColours.size()];
        // Short: eight of them share the legend's line.
        capacity->setName(QStringLiteral("%1 compr. kW").arg(k));
        eer->setName(QStringLiteral("%1 compr. EER").arg(k));
        capacity->setPen(QPen(colour, 2));
        eer->setPen(QPen(colour, 2, Qt::DashLine));
        for (std::size_t i = 0; i < page.sweep.size(); ++i) {
            const std::vector<CapacityStep>& steps = page.sweep[i].steps;
            // A sweep entry with fewer than k steps, or whose k-th step has no result, adds no
            // point, so the line runs straight between its neighbours.
            if (static_cast<int>(steps.size()) < k || !steps[k - 1].hasResult()) {
                continue;
            }
            const StepPerformance& p = *steps[k - 1].performance;
            capacity->append(page.outdoorTemperatures[i], p.capacity);
            eer->append(page.outdoorTemperatures[i], p.eer);
            capacityMax = std::max(capacityMax, p.capacity);
            eerMax = std::max(eerMax, p.eer);
        }
        // A step the model gives no figures for draws nothing, and the
        // legend lists only what is drawn.
        if (capacity->count() == 0) {
            // Both series have the chart as parent but were never added to it, so they are deleted
            // here rather than kept among the chart's children.
            delete capacity;
            delete eer;
            continue;
        }
        for (QLineSeries* series : {capacity, eer}) {
            chart->addSeries(series);
            series->attachAxis(x);
        }
        capacity->attachAxis(capacityAxis);
        eer->attachAxis(eerAxis);
    }
    if (!page.outdoorTemperatures.empty()) {
        x->setRange(page.outdoorTemperatures.front(), page.outdoorTemperatures.back());
    }
    // Ten per cent headroom above the highest figure: a peak of 50 kW gives 0 to 55 before
    // rounding. With no figures the axis gets 0 to 1, so its range is never empty.
    capacityAxis->setRange(0, capacityMax > 0 ? capacityMax * 1.1 : 1);
    eerAxis->setRange(0, eerMax > 0 ? eerMax * 1.1 : 1);
    // Nice numbers come after setRange because they widen the range already set and adjust its
    // ticks.
    capacityAxis->applyNiceNumbers();
    eerAxis->applyNiceNumbers();
    return chart;
}

} // namespace rooftop
