#include "drawings/ui/Ustampanti.h"

#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

namespace drawings {

namespace {

struct TScelta {
    int foglio = -1;
    int orientamento = -1;
};
QMap<QString, TScelta>& Scelte()
{
    static QMap<QString, TScelta> s;
    return s;
}
QString& Corrente()
{
    static QString c;
    return c;
}
QString Nome(const QString& s) { return s.isEmpty() ? Corrente() : s; }

// The printer set to the chosen form and orientation.
QPageLayout Pagina(const QString& stampante)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(Nome(stampante));
    QPrinter pr(info);
    const auto fogli = info.supportedPageSizes();
    const int f = Stampanti_LeggiFoglio(stampante, false);
    if (f >= 0 && f < fogli.size()) pr.setPageSize(fogli[f]);
    pr.setPageOrientation(Stampanti_LeggiOrientamento(stampante) == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    return pr.pageLayout();
}

} // namespace

bool Stampanti_LeggiElencoStampanti(bool, QStringList& elenco, int& predefinita)
{
    elenco = QPrinterInfo::availablePrinterNames();
    predefinita = static_cast<int>(elenco.indexOf(QPrinterInfo::defaultPrinterName()));
    if (predefinita < 0 && !elenco.isEmpty()) predefinita = 0;
    return !elenco.isEmpty();
}

void Stampanti_LeggiElencoFogli(const QString& stampante, QStringList& elenco)
{
    elenco.clear();
    for (const auto& p : QPrinterInfo::printerInfo(Nome(stampante)).supportedPageSizes()) elenco << p.name();
}

int Stampanti_LeggiFoglio(const QString& stampante, bool)
{
    const QString n = Nome(stampante);
    if (Scelte().value(n).foglio >= 0) return Scelte().value(n).foglio;
    const QPrinterInfo info = QPrinterInfo::printerInfo(n);
    const auto fogli = info.supportedPageSizes();
    for (int i = 0; i < fogli.size(); ++i)
        if (fogli[i].id() == info.defaultPageSize().id()) return i;
    return fogli.isEmpty() ? -1 : 0;
}

int Stampanti_LeggiOrientamento(const QString& stampante)
{
    const int o = Scelte().value(Nome(stampante)).orientamento;
    return o < 0 ? 0 : o;
}

void Stampanti_SettaComeDefault(const QString& stampante) { Corrente() = stampante; }

void Stampanti_SettaFoglio(const QString& stampante, int foglio) { Scelte()[Nome(stampante)].foglio = foglio; }

void Stampanti_SettaOrientamento(const QString& stampante, int orientamento)
{
    Scelte()[Nome(stampante)].orientamento = orientamento;
}

int Stampanti_Qualita(const QString& stampante)
{
    const auto r = QPrinterInfo::printerInfo(Nome(stampante)).supportedResolutions();
    return r.isEmpty() ? 0 : *std::max_element(r.begin(), r.end());
}

int Stampanti_RisoluzioneY(const QString& stampante)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(Nome(stampante));
    if (info.isNull()) return 0;
    QPrinter pr(info);
    return pr.resolution();
}

double Stampanti_FoglioLarghezza(const QString& stampante)
{
    return Pagina(stampante).fullRect(QPageLayout::Millimeter).width();
}

double Stampanti_FoglioAltezza(const QString& stampante)
{
    return Pagina(stampante).fullRect(QPageLayout::Millimeter).height();
}

void Stampanti_LeggeMargini(double& sup, double& inf, double& sx, double& dx, const QString& stampante)
{
    const QPageLayout l = Pagina(stampante);
    const QRectF pieno = l.fullRect(QPageLayout::Millimeter), utile = l.paintRect(QPageLayout::Millimeter);
    sup = utile.top();
    inf = pieno.height() - utile.bottom();
    sx = utile.left();
    dx = pieno.width() - utile.right();
}

int Stampanti_DriverPlotterVirtuale() { return 0; }

void PlotterVirtualeFoglio(int codice, bool orizzontale, double& larghezza, double& altezza)
{
    // ISO 216: A0 841 x 1189 mm, each next size half of it.
    const int n = std::clamp(codice, 0, 4);
    double corto = 841, lungo = 1189;
    for (int i = 0; i < n; ++i) {
        const double c = std::floor(lungo / 2);
        lungo = corto;
        corto = c;
    }
    larghezza = orizzontale ? lungo : corto;
    altezza = orizzontale ? corto : lungo;
}

} // namespace drawings
