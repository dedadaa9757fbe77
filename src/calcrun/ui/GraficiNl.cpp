#include "calcrun/ui/GraficiNl.h"

#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QtCharts/QXYSeries>
#include <algorithm>
#include <cmath>

void AdattaAssi(QChart* c)
{
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    bool primo = true;
    for (auto* s : c->series())
        if (auto* xy = qobject_cast<QXYSeries*>(s))
            for (const auto& p : xy->points()) {
                if (primo) {
                    x0 = x1 = p.x();
                    y0 = y1 = p.y();
                    primo = false;
                }
                x0 = std::min(x0, p.x());
                x1 = std::max(x1, p.x());
                y0 = std::min(y0, p.y());
                y1 = std::max(y1, p.y());
            }
    auto margine = [](double& a, double& b) {
        const double d = b > a ? 0.05 * (b - a) : (a != 0 ? 0.05 * std::abs(a) : 1.0);
        a -= d;
        b += d;
    };
    margine(x0, x1);
    margine(y0, y1);
    const auto oriz = c->axes(Qt::Horizontal), vert = c->axes(Qt::Vertical);
    if (!oriz.isEmpty())
        oriz.first()->setRange(x0, x1);
    if (!vert.isEmpty())
        vert.first()->setRange(y0, y1);
}
