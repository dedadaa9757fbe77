#include "report/ui/UEditorDocumento.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDataStream>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "platform/vantor/Codifica.h"

Q_GUI_EXPORT int qt_defaultDpiX();
Q_GUI_EXPORT int qt_defaultDpiY();

namespace editorrel {

namespace {

QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

double PxPerTwipX() { return qt_defaultDpiX() / 1440.0; }
double PxPerTwipY() { return qt_defaultDpiY() / 1440.0; }
double CmInPx(double cm) { return cm / 2.54 * qt_defaultDpiY(); }
int Twip(double px, double pxPerTwip) { return static_cast<int>(std::lround(px / pxPerTwip)); }

QColor Colore(vantor::TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
vantor::TColor DaColore(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

const char* const kFontFissi[3] = {"Times New Roman", "Arial", "Courier New"};

QTextCharFormat FormatoCarattere(const vantor::RtfFormatoCarattere& f)
{
    QTextCharFormat cf;
    QString famiglia;
    if (!f.nomeFont.empty())
        famiglia = q(f.nomeFont);
    else if (f.font == vantor::RtfFont::Symbol)
        famiglia = QStringLiteral("Times New Roman"); // shown as the Greek letters it stands for
    else
        famiglia = QString::fromLatin1(kFontFissi[static_cast<int>(f.font)]);
    cf.setFontFamilies({famiglia});
    cf.setFontPointSize(f.dimensione);
    cf.setFontWeight(f.grassetto ? QFont::Bold : QFont::Normal);
    cf.setFontItalic(f.corsivo);
    cf.setFontUnderline(f.sottolineato);
    cf.setFontStrikeOut(f.barrato);
    cf.setVerticalAlignment(f.pedice  ? QTextCharFormat::AlignSubScript
                            : f.apice ? QTextCharFormat::AlignSuperScript
                                      : QTextCharFormat::AlignNormal);
    if (f.colore != vantor::clNone && (f.colore & 0xFFFFFF) != 0)
        cf.setForeground(Colore(f.colore));
    if (f.evidenziato != vantor::clNone)
        cf.setBackground(Colore(f.evidenziato));
    // The link is kept with its text; the editor does not follow it.
    if (!f.collegamento.empty()) {
        cf.setAnchor(true);
        cf.setAnchorHref(q(f.collegamento));
    }
    return cf;
}

vantor::RtfFormatoCarattere DaFormatoCarattere(const QTextCharFormat& cf)
{
    vantor::RtfFormatoCarattere f;
    const QStringList fam = cf.fontFamilies().toStringList();
    const QString famiglia = fam.isEmpty() ? QStringLiteral("Times New Roman") : fam.front();
    f.font = vantor::RtfFont::TimesNewRoman;
    bool fisso = false;
    for (int k = 0; k < 3; ++k)
        if (famiglia.compare(QString::fromLatin1(kFontFissi[k]), Qt::CaseInsensitive) == 0) {
            f.font = static_cast<vantor::RtfFont>(k);
            fisso = true;
        }
    if (!fisso)
        f.nomeFont = famiglia.toStdString();
    f.dimensione = cf.fontPointSize() > 0 ? static_cast<int>(std::lround(cf.fontPointSize())) : 10;
    f.grassetto = cf.fontWeight() >= QFont::DemiBold;
    f.corsivo = cf.fontItalic();
    f.sottolineato = cf.fontUnderline();
    f.barrato = cf.fontStrikeOut();
    f.pedice = cf.verticalAlignment() == QTextCharFormat::AlignSubScript;
    f.apice = cf.verticalAlignment() == QTextCharFormat::AlignSuperScript;
    if (cf.hasProperty(QTextFormat::ForegroundBrush) && cf.foreground().style() != Qt::NoBrush)
        f.colore = DaColore(cf.foreground().color());
    if (cf.hasProperty(QTextFormat::BackgroundBrush) && cf.background().style() != Qt::NoBrush)
        f.evidenziato = DaColore(cf.background().color());
    if (cf.isAnchor() && !cf.anchorHref().isEmpty())
        f.collegamento = cf.anchorHref().toStdString();
    return f;
}

// A line break inside a paragraph stays one: Qt's line separator.
QString TestoRun(const vantor::RtfRun& r)
{
    QString t;
    if (r.formato.font != vantor::RtfFont::Symbol || !r.formato.nomeFont.empty()) {
        t = q(r.testo);
    } else {
        std::string s;
        for (std::size_t i = 0; i < r.testo.size();)
            vantor::AggiungiUtf8(s, vantor::DaSimbolo(vantor::LeggiCarattereUtf8(r.testo, i)));
        t = q(s);
    }
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return t;
}

Qt::Alignment Allineamento(int a)
{
    switch (a) {
    case 1: return Qt::AlignRight;
    case 2: return Qt::AlignHCenter;
    case 3: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
    }
}

int DaAllineamento(Qt::Alignment a)
{
    if (a & Qt::AlignRight) return 1;
    if (a & Qt::AlignHCenter) return 2;
    if (a & Qt::AlignJustify) return 3;
    return 0;
}

QTextCharFormat::VerticalAlignment AllineamentoVerticaleCella(int a)
{
    return a == 1 ? QTextCharFormat::AlignMiddle : a == 2 ? QTextCharFormat::AlignBottom : QTextCharFormat::AlignTop;
}

int DaAllineamentoVerticaleCella(QTextCharFormat::VerticalAlignment a)
{
    return a == QTextCharFormat::AlignMiddle ? 1 : a == QTextCharFormat::AlignBottom ? 2 : 0;
}

} // namespace

double OrigineTabulazioniTwip(const QTextBlockFormat& bf)
{
    return Twip(bf.leftMargin(), PxPerTwipX()) + Twip(bf.textIndent(), PxPerTwipX());
}

// A decimal stop lines numbers up on the Italian decimal comma.
QTextOption::Tab TabDi(double posizionePx, int tipo)
{
    switch (tipo) {
    case 1: return QTextOption::Tab(posizionePx, QTextOption::CenterTab);
    case 2: return QTextOption::Tab(posizionePx, QTextOption::RightTab);
    case 3: return QTextOption::Tab(posizionePx, QTextOption::DelimiterTab, QLatin1Char(','));
    default: return QTextOption::Tab(posizionePx, QTextOption::LeftTab);
    }
}

int TipoTab(const QTextOption::Tab& t)
{
    switch (t.type) {
    case QTextOption::CenterTab: return 1;
    case QTextOption::RightTab: return 2;
    case QTextOption::DelimiterTab: return 3;
    default: return 0;
    }
}

namespace {

QTextBlockFormat FormatoParagrafo(const vantor::RtfParagrafo& p)
{
    QTextBlockFormat bf;
    bf.setAlignment(Allineamento(p.allineamento));
    QList<QTextOption::Tab> tab;
    const double origineCm = (p.rientroSinistro + p.rientroPrimaRiga) * 2.54 / 1440.0;
    for (std::size_t i = 0; i < p.tabulazioniCm.size(); ++i)
        tab.append(TabDi(CmInPx(p.tabulazioniCm[i] - origineCm), i < p.tipiTabulazione.size() ? p.tipiTabulazione[i] : 0));
    if (!tab.isEmpty())
        bf.setTabPositions(tab);
    if (p.sfondo != vantor::clNone)
        bf.setBackground(Colore(p.sfondo));
    const int bordi = (p.bordoSopra ? 1 : 0) | (p.bordoSotto ? 2 : 0) | (p.bordoSinistra ? 4 : 0) | (p.bordoDestra ? 8 : 0);
    if (bordi) {
        bf.setProperty(PropBordi, bordi);
        bf.setProperty(PropSpessoreBordo, p.spessoreBordo);
    }
    // Qt draws no paragraph borders: a bottom border shows as the rule under it.
    if (p.bordoSotto)
        bf.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    if (p.livelloSommario > 0)
        bf.setProperty(PropLivello, p.livelloSommario);
    if (p.tieniConSeguente)
        bf.setProperty(PropTieniConSeguente, true);
    if (p.rientroSinistro)
        bf.setLeftMargin(p.rientroSinistro * PxPerTwipX());
    if (p.rientroDestro)
        bf.setRightMargin(p.rientroDestro * PxPerTwipX());
    if (p.rientroPrimaRiga)
        bf.setTextIndent(p.rientroPrimaRiga * PxPerTwipX());
    if (p.spazioPrima)
        bf.setTopMargin(p.spazioPrima * PxPerTwipY());
    if (p.spazioDopo)
        bf.setBottomMargin(p.spazioDopo * PxPerTwipY());
    if (p.interlinea > 0 && p.interlinea != 100)
        bf.setLineHeight(p.interlinea, QTextBlockFormat::ProportionalHeight);
    return bf;
}


vantor::RtfParagrafo DaFormatoParagrafo(const QTextBlockFormat& bf)
{
    vantor::RtfParagrafo p;
    p.allineamento = DaAllineamento(bf.alignment());
    const double origineCm = OrigineTabulazioniTwip(bf) * 2.54 / 1440.0;
    for (const auto& t : bf.tabPositions()) {
        p.tabulazioniCm.push_back(std::round((t.position / qt_defaultDpiY() * 2.54 + origineCm) * 1000.0) / 1000.0);
        p.tipiTabulazione.push_back(TipoTab(t));
    }
    while (!p.tipiTabulazione.empty() && p.tipiTabulazione.back() == 0)
        p.tipiTabulazione.pop_back();
    if (bf.hasProperty(QTextFormat::BackgroundBrush) && bf.background().style() != Qt::NoBrush)
        p.sfondo = DaColore(bf.background().color());
    const int bordi = bf.property(PropBordi).toInt();
    p.bordoSopra = bordi & 1;
    p.bordoSotto = bordi & 2;
    p.bordoSinistra = bordi & 4;
    p.bordoDestra = bordi & 8;
    p.spessoreBordo = bf.property(PropSpessoreBordo).toInt();
    p.livelloSommario = bf.property(PropLivello).toInt();
    p.tieniConSeguente = bf.property(PropTieniConSeguente).toBool();
    p.rientroSinistro = Twip(bf.leftMargin(), PxPerTwipX());
    p.rientroDestro = Twip(bf.rightMargin(), PxPerTwipX());
    p.rientroPrimaRiga = Twip(bf.textIndent(), PxPerTwipX());
    p.spazioPrima = Twip(bf.topMargin(), PxPerTwipY());
    p.spazioDopo = Twip(bf.bottomMargin(), PxPerTwipY());
    if (bf.lineHeightType() == QTextBlockFormat::ProportionalHeight && bf.lineHeight() != 100)
        p.interlinea = static_cast<int>(std::lround(bf.lineHeight()));
    return p;
}

int contatoreImmagini = 0;

void InserisciImmagine(QTextCursor& c, const vantor::RtfImmagine& im)
{
    QImage img;
    if (!img.loadFromData(im.png.data(), static_cast<int>(im.png.size()), "PNG"))
        return;
    const QUrl nome(QStringLiteral("movra-immagine://%1").arg(++contatoreImmagini));
    c.document()->addResource(QTextDocument::ImageResource, nome, img);
    QTextImageFormat f;
    f.setName(nome.toString());
    f.setProperty(PropPng, QByteArray(reinterpret_cast<const char*>(im.png.data()), static_cast<qsizetype>(im.png.size())));
    const double scala = (im.scala > 0 ? im.scala : 100) / 100.0;
    // The writer's pixels are 1/96 inch (15 twips).
    f.setWidth(img.width() * scala * qt_defaultDpiX() / 96.0);
    f.setHeight(img.height() * scala * qt_defaultDpiY() / 96.0);
    c.insertImage(f);
}

void InserisciRuns(QTextCursor& c, const std::vector<vantor::RtfRun>& runs)
{
    for (const auto& r : runs)
        c.insertText(TestoRun(r), FormatoCarattere(r.formato));
}

// The columns of a table are the distinct right edges of its cells over
// all rows: a row with cells joined across columns (a wider cell) spans
// the columns its edges enclose.
struct TGrigliaTabella {
    std::vector<int> bordi; // right edges, twips from the table's left, ascending
    // Per row, per cell: first column and columns spanned.
    std::vector<std::vector<std::pair<int, int>>> posti;
};

TGrigliaTabella GrigliaDi(const vantor::RtfTabella& t)
{
    constexpr int kTolleranza = 20; // twips: the writer's rounding of cm
    TGrigliaTabella g;
    std::vector<int> tutti;
    for (const auto& r : t.righe) {
        int x = 0;
        for (const auto& c : r.celle) {
            x += std::max(1, c.larghezza);
            tutti.push_back(x);
        }
    }
    std::sort(tutti.begin(), tutti.end());
    for (int x : tutti)
        if (g.bordi.empty() || x - g.bordi.back() > kTolleranza)
            g.bordi.push_back(x);
    auto colonnaDi = [&](int x) {
        auto it = std::lower_bound(g.bordi.begin(), g.bordi.end(), x - kTolleranza);
        return static_cast<int>(std::min<std::ptrdiff_t>(it - g.bordi.begin(), static_cast<std::ptrdiff_t>(g.bordi.size()) - 1));
    };
    for (const auto& r : t.righe) {
        std::vector<std::pair<int, int>> posti;
        int x = 0, colonna = 0;
        for (const auto& c : r.celle) {
            x += std::max(1, c.larghezza);
            const int ultima = std::max(colonna, colonnaDi(x));
            posti.emplace_back(colonna, ultima - colonna + 1);
            colonna = ultima + 1;
        }
        g.posti.push_back(std::move(posti));
    }
    return g;
}

// Rows [da, a) of `t` as one Qt table on the columns of the whole table, so
// that the pieces of a long table line up and save back as one. `numero` > 0
// marks a piece of a long table; `segue` a piece after the first, which does
// not repeat the header rows.
void InserisciTabella(QTextCursor& c, const vantor::RtfTabella& t, const TGrigliaTabella& griglia, int da, int a,
                      QTextFrameFormat::PageBreakFlags salto, int numero, bool segue)
{
    if (a <= da)
        return;
    int colonne = static_cast<int>(griglia.bordi.size());
    for (const auto& posti : griglia.posti)
        if (!posti.empty())
            colonne = std::max(colonne, posti.back().first + posti.back().second);
    if (colonne == 0)
        return;
    QTextTableFormat tf;
    tf.setBorder(t.bordi ? 0.5 : 0);
    tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    tf.setBorderCollapse(true);
    tf.setCellPadding(2);
    tf.setCellSpacing(0);
    tf.setAlignment(t.allineamento == 1 ? Qt::AlignHCenter : t.allineamento == 2 ? Qt::AlignRight : Qt::AlignLeft);
    tf.setPageBreakPolicy(salto);
    if (numero > 0)
        tf.setProperty(PropTabellaLunga, numero);
    if (segue)
        tf.setProperty(PropSegueTabella, true);
    int testa = 0;
    while (!segue && da + testa < a && t.righe[static_cast<std::size_t>(da + testa)].intestazione)
        ++testa;
    tf.setHeaderRowCount(testa);
    QList<QTextLength> larghezze;
    int sinistra = 0;
    for (int k = 0; k < colonne; ++k) {
        const int destra = k < static_cast<int>(griglia.bordi.size()) ? griglia.bordi[static_cast<std::size_t>(k)] : sinistra + 1000;
        larghezze.append(QTextLength(QTextLength::FixedLength, std::max(1, destra - sinistra) * PxPerTwipX()));
        sinistra = destra;
    }
    tf.setColumnWidthConstraints(larghezze);
    QTextTable* tab = c.insertTable(a - da, colonne, tf);
    // Shading and merges first, on the empty cells; then the text, from the
    // last cell back, so that the cells' places found once stay right: Qt
    // finds its cells again after every change inside a table, which made
    // a table's filling grow with the square of its cells.
    for (int r = da; r < a; ++r) {
        const auto& riga = t.righe[static_cast<std::size_t>(r)];
        const auto& posti = griglia.posti[static_cast<std::size_t>(r)];
        for (int k = 0; k < static_cast<int>(riga.celle.size()); ++k) {
            const auto& cella = riga.celle[static_cast<std::size_t>(k)];
            const int colonna = posti[static_cast<std::size_t>(k)].first;
            if (colonna >= colonne)
                break;
            if (cella.sfondo == vantor::clNone && cella.allineamentoVerticale == 0)
                continue;
            QTextTableCell tc = tab->cellAt(r - da, colonna);
            QTextTableCellFormat cf = tc.format().toTableCellFormat();
            if (cella.sfondo != vantor::clNone)
                cf.setBackground(Colore(cella.sfondo));
            if (cella.allineamentoVerticale != 0)
                cf.setVerticalAlignment(AllineamentoVerticaleCella(cella.allineamentoVerticale));
            tc.setFormat(cf);
        }
    }
    // Cells joined across columns, then those that continue a vertical
    // merge join the cell above.
    for (int r = da; r < a; ++r)
        for (const auto& [colonna, campate] : griglia.posti[static_cast<std::size_t>(r)])
            if (campate > 1 && colonna + campate <= colonne)
                tab->mergeCells(r - da, colonna, 1, campate);
    for (int r = da; r < a; ++r) {
        const auto& riga = t.righe[static_cast<std::size_t>(r)];
        for (int k = 0; k < static_cast<int>(riga.celle.size()); ++k) {
            if (!riga.celle[static_cast<std::size_t>(k)].unioneVerticaleInizio)
                continue;
            const auto [colonna, campate] = griglia.posti[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
            int fine = r + 1;
            auto segueUnione = [&](int rr) {
                const auto& rg = t.righe[static_cast<std::size_t>(rr)];
                const auto& ps = griglia.posti[static_cast<std::size_t>(rr)];
                for (std::size_t j = 0; j < rg.celle.size(); ++j)
                    if (ps[j].first == colonna)
                        return rg.celle[j].unioneVerticaleSegue;
                return false;
            };
            while (fine < a && segueUnione(fine))
                ++fine;
            if (fine - r > 1 && colonna + campate <= colonne)
                tab->mergeCells(r - da, colonna, fine - r, campate);
        }
    }
    struct TRiempimento {
        int posizione;
        const vantor::RtfCella* cella;
    };
    std::vector<TRiempimento> riempimenti;
    for (int r = da; r < a; ++r) {
        const auto& riga = t.righe[static_cast<std::size_t>(r)];
        const auto& posti = griglia.posti[static_cast<std::size_t>(r)];
        for (int k = 0; k < static_cast<int>(riga.celle.size()); ++k) {
            const int colonna = posti[static_cast<std::size_t>(k)].first;
            if (colonna >= colonne)
                break;
            const QTextTableCell tc = tab->cellAt(r - da, colonna);
            // A cell covered by a merge shows no text of its own, as word
            // processors show it.
            if (tc.row() != r - da || tc.column() != colonna)
                continue;
            riempimenti.push_back({tc.firstPosition(), &riga.celle[static_cast<std::size_t>(k)]});
        }
    }
    std::stable_sort(riempimenti.begin(), riempimenti.end(),
                     [](const TRiempimento& x, const TRiempimento& y) { return x.posizione > y.posizione; });
    QTextCursor cc(c.document());
    for (const TRiempimento& x : riempimenti) {
        cc.setPosition(x.posizione);
        QTextBlockFormat bf;
        bf.setAlignment(Allineamento(x.cella->allineamento));
        cc.setBlockFormat(bf);
        InserisciRuns(cc, x.cella->runs);
    }
    c.movePosition(QTextCursor::End);
}

void InserisciSommario(QTextCursor& c, const std::vector<vantor::RtfVoceSommario>& voci, QTextFrameFormat::PageBreakFlags salto)
{
    QTextTableFormat tf;
    tf.setBorder(0);
    tf.setCellPadding(1);
    tf.setCellSpacing(0);
    tf.setPageBreakPolicy(salto);
    tf.setProperty(PropSommario, true);
    tf.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 85),
                                  QTextLength(QTextLength::PercentageLength, 15)});
    QTextTable* tab = c.insertTable(std::max<int>(1, static_cast<int>(voci.size())), 2, tf);
    for (int r = 0; r < static_cast<int>(voci.size()); ++r) {
        const auto& v = voci[static_cast<std::size_t>(r)];
        QTextCharFormat cf;
        cf.setFontFamilies({QStringLiteral("Times New Roman")});
        cf.setFontPointSize(10);
        if (v.livello == 1)
            cf.setFontWeight(QFont::Bold);
        QTextCursor t = tab->cellAt(r, 0).firstCursorPosition();
        QTextBlockFormat rientro;
        rientro.setIndent(std::max(0, v.livello - 1));
        t.setBlockFormat(rientro);
        t.insertText(q(v.testo), cf);
        tab->cellAt(r, 1).firstCursorPosition().insertText(QStringLiteral("Pag. -"), cf);
    }
    c.movePosition(QTextCursor::End);
}


void ScriviFormato(QDataStream& o, const vantor::RtfFormatoCarattere& f)
{
    o << static_cast<qint32>(f.font) << static_cast<qint32>(f.dimensione) << f.grassetto << f.corsivo << f.sottolineato
      << f.pedice << f.apice << static_cast<quint32>(f.colore) << f.barrato << QByteArray::fromStdString(f.nomeFont);
}

vantor::RtfFormatoCarattere LeggiFormato(QDataStream& i)
{
    vantor::RtfFormatoCarattere f;
    qint32 font = 0, dim = 10;
    quint32 colore = 0;
    QByteArray nome;
    i >> font >> dim >> f.grassetto >> f.corsivo >> f.sottolineato >> f.pedice >> f.apice >> colore >> f.barrato >> nome;
    f.font = static_cast<vantor::RtfFont>(std::clamp<qint32>(font, 0, 3));
    f.dimensione = std::clamp<qint32>(dim, 1, 1638);
    f.colore = static_cast<vantor::TColor>(colore);
    f.nomeFont = nome.toStdString();
    return f;
}

// How a text box's text is drawn: one font for the box, the first run's.
QFont FontDi(const vantor::RtfFormatoCarattere& f, double pxPerPunto)
{
    QFont font(f.nomeFont.empty() ? QString::fromLatin1(f.font == vantor::RtfFont::Arial       ? "Arial"
                                                       : f.font == vantor::RtfFont::CourierNew ? "Courier New"
                                                                                               : "Times New Roman")
                                  : q(f.nomeFont));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.dimensione * pxPerPunto))));
    font.setBold(f.grassetto);
    font.setItalic(f.corsivo);
    font.setUnderline(f.sottolineato);
    font.setStrikeOut(f.barrato);
    return font;
}

void DisegnaForma(QPainter& p, const vantor::RtfForma& f, QPointF origine)
{
    const QPointF a = origine + QPointF(CmInPx(f.x1), CmInPx(f.y1));
    const QPointF b = origine + QPointF(CmInPx(f.x2), CmInPx(f.y2));
    QPen penna(Colore(f.coloreLinea == vantor::clNone ? vantor::clBlack : f.coloreLinea));
    penna.setWidthF(std::max(1.0, CmInPx(f.spessoreCm)));
    static const Qt::PenStyle stili[6] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine,
                                          Qt::NoPen};
    penna.setStyle(stili[std::clamp(f.stilePenna, 0, 5)]);
    p.save();
    p.setPen(penna);
    if (f.tipo == vantor::RtfForma::Tipo::Linea) {
        p.drawLine(a, b);
        p.restore();
        return;
    }
    const QRectF r = QRectF(a, b).normalized();
    p.setBrush(f.riempito && f.coloreRiempimento != vantor::clNone ? QBrush(Colore(f.coloreRiempimento)) : QBrush());
    p.drawRect(r);
    if (f.tipo == vantor::RtfForma::Tipo::TestoBox && !f.testo.empty()) {
        QString testo;
        for (const auto& run : f.testo)
            testo += TestoRun(run);
        testo.replace(QChar::LineSeparator, QLatin1Char('\n'));
        p.setFont(FontDi(f.testo.front().formato, qt_defaultDpiY() / 72.0));
        const auto& c = f.testo.front().formato.colore;
        p.setPen(Colore(c == vantor::clNone ? vantor::clBlack : c));
        const int al = f.allineamentoTesto == 1 ? Qt::AlignRight : f.allineamentoTesto == 2 ? Qt::AlignHCenter
                                                                                            : Qt::AlignLeft;
        const double bordo = CmInPx(0.25);
        if (f.verticale) {
            // Text running downwards, as the writer's vertical boxes read.
            p.translate(r.topRight());
            p.rotate(90);
            p.drawText(QRectF(bordo, bordo, r.height() - 2 * bordo, r.width() - 2 * bordo),
                       al | Qt::AlignTop | Qt::TextWordWrap, testo);
        } else {
            p.drawText(r.adjusted(bordo, bordo / 2, -bordo, -bordo / 2), al | Qt::AlignTop | Qt::TextWordWrap, testo);
        }
    }
    p.restore();
}

} // namespace

QByteArray SerializzaForme(const std::vector<vantor::RtfForma>& forme)
{
    QByteArray dati;
    QDataStream o(&dati, QIODevice::WriteOnly);
    o.setVersion(QDataStream::Qt_6_0);
    o << quint32(1) << static_cast<quint32>(forme.size());
    for (const auto& f : forme) {
        o << static_cast<qint32>(f.tipo) << f.x1 << f.y1 << f.x2 << f.y2 << f.spessoreCm
          << static_cast<quint32>(f.coloreLinea) << static_cast<quint32>(f.coloreRiempimento)
          << static_cast<qint32>(f.stilePenna) << f.riempito << f.verticale << static_cast<qint32>(f.allineamentoTesto)
          << static_cast<quint32>(f.testo.size());
        for (const auto& r : f.testo) {
            o << QByteArray::fromStdString(r.testo);
            ScriviFormato(o, r.formato);
        }
    }
    return dati;
}

std::vector<vantor::RtfForma> DeserializzaForme(const QByteArray& dati)
{
    std::vector<vantor::RtfForma> forme;
    if (dati.isEmpty())
        return forme;
    QDataStream i(dati);
    i.setVersion(QDataStream::Qt_6_0);
    quint32 versione = 0, n = 0;
    i >> versione >> n;
    for (quint32 k = 0; k < n && i.status() == QDataStream::Ok; ++k) {
        vantor::RtfForma f;
        qint32 tipo = 0, stile = 0, al = 0;
        quint32 linea = 0, riemp = 0, runs = 0;
        i >> tipo >> f.x1 >> f.y1 >> f.x2 >> f.y2 >> f.spessoreCm >> linea >> riemp >> stile >> f.riempito >>
            f.verticale >> al >> runs;
        f.tipo = static_cast<vantor::RtfForma::Tipo>(std::clamp<qint32>(tipo, 0, 2));
        f.coloreLinea = static_cast<vantor::TColor>(linea);
        f.coloreRiempimento = static_cast<vantor::TColor>(riemp);
        f.stilePenna = stile;
        f.allineamentoTesto = al;
        for (quint32 r = 0; r < runs && i.status() == QDataStream::Ok; ++r) {
            QByteArray testo;
            i >> testo;
            vantor::RtfRun run;
            run.testo = testo.toStdString();
            run.formato = LeggiFormato(i);
            f.testo.push_back(std::move(run));
        }
        if (i.status() == QDataStream::Ok)
            forme.push_back(std::move(f));
    }
    return forme;
}

namespace {
} // namespace

std::vector<int> InizioBlocchiTabella(const vantor::RtfTabella& t, int righe)
{
    const int n = static_cast<int>(t.righe.size());
    righe = std::max(1, righe);
    auto continuaUnione = [&](int r) {
        for (const auto& c : t.righe[static_cast<std::size_t>(r)].celle)
            if (c.unioneVerticaleSegue)
                return true;
        return false;
    };
    std::vector<int> inizi{0};
    for (int r = righe; r < n;) {
        // A piece that would start inside a vertical merge takes the merge's
        // rows with it.
        while (r < n && continuaUnione(r))
            ++r;
        if (r >= n)
            break;
        inizi.push_back(r);
        r += righe;
    }
    return inizi;
}

bool HaSommario(const QTextDocument& doc)
{
    QTextFrame* radice = doc.rootFrame();
    for (auto it = radice->begin(); !it.atEnd(); ++it)
        if (auto* tab = qobject_cast<QTextTable*>(it.currentFrame()))
            if (tab->format().property(PropSommario).toBool())
                return true;
    return false;
}

void DocumentoInTesto(const vantor::RtfDocumento& d, QTextDocument& doc, bool conSommario,
                      const std::function<void(double)>& avanzamento, int righeBlocco)
{
    doc.clear();
    doc.setDefaultFont(QFont(QStringLiteral("Times New Roman"), 10));
    // The default tab stops every half inch, as RTF has them when a file
    // does not say (\deftab720) and as word processors lay the report out:
    // with Qt's own 80 pixels a legend's "Area Sezione\t:" stopped short
    // of the colons of the shorter names written with two tabs.
    QTextOption opzioni = doc.defaultTextOption();
    opzioni.setTabStopDistance(720 * PxPerTwipX());
    doc.setDefaultTextOption(opzioni);
    doc.setUndoRedoEnabled(false);
    QTextCursor c(&doc);
    // One edit for the whole document: Qt goes over the whole text to find
    // its frames again at the end of every edit that touches a table (time
    // growing with the square of a long report's tables); once is enough.
    QTextCursor tutto(&doc);
    tutto.beginEditBlock();
    bool primo = true;
    bool salto = false;
    bool dopoTabella = false;
    int tabelleLunghe = 0;
    // The share done goes by rows and paragraphs, told every few thousand.
    std::size_t totale = 0, fatti = 0, detto = 0;
    if (avanzamento)
        for (const auto& b : d.blocchi)
            totale += std::holds_alternative<vantor::RtfTabella>(b) ? std::get<vantor::RtfTabella>(b).righe.size() : 1;
    auto fatto = [&](std::size_t n) {
        fatti += n;
        if (avanzamento && fatti - detto >= 2000) {
            detto = fatti;
            avanzamento(static_cast<double>(fatti) / static_cast<double>(std::max<std::size_t>(1, totale)));
        }
    };
    for (const auto& b : d.blocchi) {
        if (std::holds_alternative<vantor::RtfSaltoPagina>(b)) {
            salto = true;
            continue;
        }
        const auto politica = salto ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto;
        if (const auto* p = std::get_if<vantor::RtfParagrafo>(&b)) {
            QTextBlockFormat bf = FormatoParagrafo(*p);
            if (salto)
                bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            salto = false;
            // After a table Qt already keeps an empty paragraph: reuse it.
            if (primo || dopoTabella)
                c.setBlockFormat(bf);
            else
                c.insertBlock(bf);
            primo = false;
            dopoTabella = false;
            c.setCharFormat(QTextCharFormat());
            std::vector<vantor::RtfForma> forme;
            for (const auto& e : p->elementi)
                if (const auto* f = std::get_if<vantor::RtfForma>(&e))
                    forme.push_back(*f);
            if (!forme.empty()) {
                QTextBlockFormat conForme = c.blockFormat();
                conForme.setProperty(PropForme, SerializzaForme(forme));
                c.setBlockFormat(conForme);
            }
            for (const auto& e : p->elementi) {
                if (const auto* r = std::get_if<vantor::RtfRun>(&e))
                    c.insertText(TestoRun(*r), FormatoCarattere(r->formato));
                else if (const auto* im = std::get_if<vantor::RtfImmagine>(&e))
                    InserisciImmagine(c, *im);
            }
            fatto(1);
            continue;
        }
        // Tables start on a paragraph of their own.
        if (!primo && !dopoTabella)
            c.insertBlock(QTextBlockFormat());
        if (const auto* t = std::get_if<vantor::RtfTabella>(&b)) {
            const TGrigliaTabella griglia = GrigliaDi(*t);
            const std::vector<int> inizi =
                righeBlocco > 0 ? InizioBlocchiTabella(*t, righeBlocco) : std::vector<int>{0};
            const int numero = inizi.size() > 1 ? ++tabelleLunghe : 0;
            for (std::size_t k = 0; k < inizi.size(); ++k) {
                const int da = inizi[k];
                const int a = k + 1 < inizi.size() ? inizi[k + 1] : static_cast<int>(t->righe.size());
                if (k > 0) {
                    // The paragraph Qt keeps between two tables takes no room.
                    QTextBlockFormat giunto;
                    giunto.setProperty(PropGiunto, true);
                    giunto.setLineHeight(0, QTextBlockFormat::FixedHeight);
                    c.setBlockFormat(giunto);
                }
                InserisciTabella(c, *t, griglia, da, a, k == 0 ? politica : QTextFormat::PageBreak_Auto, numero, k > 0);
                fatto(static_cast<std::size_t>(a - da));
            }
        } else if (conSommario)
            InserisciSommario(c, d.sommario, politica);
        else
            continue;
        salto = false;
        primo = false;
        dopoTabella = true;
    }
    if (salto) {
        QTextBlockFormat bf;
        bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        if (primo)
            c.setBlockFormat(bf);
        else
            c.insertBlock(bf);
    }
    tutto.endEditBlock();
    doc.setUndoRedoEnabled(true);
    doc.setModified(false);
}

namespace {

std::vector<vantor::RtfRun> RunsDi(const QTextBlock& b, std::vector<vantor::RtfElemento>* immagini)
{
    std::vector<vantor::RtfRun> v;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (!f.isValid())
            continue;
        const QTextCharFormat cf = f.charFormat();
        if (cf.isImageFormat()) {
            if (!immagini)
                continue;
            const QTextImageFormat imf = cf.toImageFormat();
            const QVariant ris = b.document()->resource(QTextDocument::ImageResource, QUrl(imf.name()));
            QImage img = ris.value<QImage>();
            if (img.isNull())
                img.load(imf.name());
            if (img.isNull())
                continue;
            vantor::RtfImmagine im;
            QByteArray dati = imf.property(PropPng).toByteArray();
            if (dati.isEmpty()) {
                QBuffer buf(&dati);
                buf.open(QIODevice::WriteOnly);
                img.save(&buf, "PNG");
            }
            im.png.assign(dati.begin(), dati.end());
            im.larghezzaPx = img.width();
            im.altezzaPx = img.height();
            const double largo = imf.width() > 0 ? imf.width() * 96.0 / qt_defaultDpiX() : img.width();
            im.scala = std::max(1, static_cast<int>(std::lround(largo * 100.0 / std::max(1, img.width()))));
            // Flush the text before the picture so the order is kept.
            for (auto& r : v)
                immagini->emplace_back(std::move(r));
            v.clear();
            for (int k = 0; k < f.length(); ++k)
                immagini->emplace_back(im);
            continue;
        }
        QString testo = f.text();
        testo.replace(QChar::LineSeparator, QLatin1Char('\n'));
        testo.replace(QChar(0xFFFC), QString());
        vantor::RtfRun r{testo.toStdString(), DaFormatoCarattere(cf)};
        if (!v.empty() && v.back().formato == r.formato)
            v.back().testo += r.testo;
        else if (!r.testo.empty())
            v.push_back(std::move(r));
    }
    return v;
}

vantor::RtfTabella DaTabella(QTextTable* tab)
{
    vantor::RtfTabella t;
    const QTextTableFormat tf = tab->format();
    t.bordi = tf.border() > 0;
    t.allineamento = tf.alignment() & Qt::AlignHCenter ? 1 : tf.alignment() & Qt::AlignRight ? 2 : 0;
    const auto vincoli = tf.columnWidthConstraints();
    auto larghezzaColonna = [&](int k) {
        if (k < vincoli.size() && vincoli[k].type() == QTextLength::FixedLength)
            return std::max(1, Twip(vincoli[k].rawValue(), PxPerTwipX()));
        return 9000 / std::max(1, tab->columns());
    };
    auto larghezzaCampate = [&](int da, int n) {
        int w = 0;
        for (int k = da; k < da + n; ++k)
            w += larghezzaColonna(k);
        return w;
    };
    for (int r = 0; r < tab->rows(); ++r) {
        vantor::RtfRiga riga;
        riga.intestazione = r < tf.headerRowCount();
        for (int k = 0; k < tab->columns(); ++k) {
            vantor::RtfCella cella;
            const QTextTableCell cell = tab->cellAt(r, k);
            if (cell.column() != k)
                continue; // inside a cell joined across columns: that cell is wider
            cella.larghezza = larghezzaCampate(k, cell.columnSpan());
            if (cell.row() != r) {
                // The continuation of a vertical merge.
                cella.unioneVerticaleSegue = true;
                cella.allineamento = DaAllineamento(cell.firstCursorPosition().blockFormat().alignment());
                riga.celle.push_back(std::move(cella));
                continue;
            }
            cella.unioneVerticaleInizio = cell.rowSpan() > 1;
            const QTextCharFormat cf = cell.format();
            if (cf.hasProperty(QTextFormat::BackgroundBrush) && cf.background().style() != Qt::NoBrush)
                cella.sfondo = DaColore(cf.background().color());
            cella.allineamentoVerticale = DaAllineamentoVerticaleCella(cf.verticalAlignment());
            bool primo = true;
            for (auto ci = cell.begin(); !ci.atEnd(); ++ci) {
                const QTextBlock b = ci.currentBlock();
                if (!b.isValid())
                    continue;
                if (primo)
                    cella.allineamento = DaAllineamento(b.blockFormat().alignment());
                auto runs = RunsDi(b, nullptr);
                // Text typed into a shaded cell takes the cell's format, fill
                // included: that is the cell's colour, not the text's own.
                for (auto& x : runs)
                    if (x.formato.evidenziato == cella.sfondo)
                        x.formato.evidenziato = vantor::clNone;
                if (!primo && !cella.runs.empty())
                    cella.runs.back().testo += '\n';
                for (auto& x : runs) {
                    if (!cella.runs.empty() && cella.runs.back().formato == x.formato)
                        cella.runs.back().testo += x.testo;
                    else
                        cella.runs.push_back(std::move(x));
                }
                primo = false;
            }
            riga.celle.push_back(std::move(cella));
        }
        t.righe.push_back(std::move(riga));
    }
    return t;
}

void AggiungiParagrafo(vantor::RtfDocumento& out, const QTextBlock& b)
{
    const QTextBlockFormat bf = b.blockFormat();
    if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        out.blocchi.emplace_back(vantor::RtfSaltoPagina{});
    vantor::RtfParagrafo p = DaFormatoParagrafo(bf);
    std::vector<vantor::RtfElemento> elementi;
    // Anchored to the paragraph, wherever they stood among its text.
    for (auto& f : DeserializzaForme(bf.property(PropForme).toByteArray()))
        elementi.emplace_back(std::move(f));
    for (auto& r : RunsDi(b, &elementi))
        elementi.emplace_back(std::move(r));
    p.elementi = std::move(elementi);
    if (p.livelloSommario > 0) {
        p.segnalibro = static_cast<int>(out.sommario.size()) + 1;
        out.sommario.push_back({b.text().toStdString(), p.livelloSommario, p.segnalibro});
    }
    if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter) {
        out.blocchi.emplace_back(std::move(p));
        out.blocchi.emplace_back(vantor::RtfSaltoPagina{});
        return;
    }
    out.blocchi.emplace_back(std::move(p));
}

} // namespace

vantor::RtfDocumento TestoInDocumento(const QTextDocument& doc, const vantor::RtfImpostazioni& impostazioni)
{
    vantor::RtfDocumento out;
    out.impostazioni = impostazioni;
    QTextFrame* radice = doc.rootFrame();
    bool dopoTabella = false;
    // The long table whose piece was the last thing written: a piece that
    // follows it with nothing between joins it again.
    int lungaAperta = 0;
    for (auto it = radice->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* f = it.currentFrame()) {
            auto* tab = qobject_cast<QTextTable*>(f);
            if (!tab)
                continue;
            const QTextTableFormat tf = tab->format();
            const int numero = tf.property(PropTabellaLunga).toInt();
            dopoTabella = true;
            if (numero > 0 && numero == lungaAperta && tf.property(PropSegueTabella).toBool() &&
                !(tf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) && !out.blocchi.empty() &&
                std::holds_alternative<vantor::RtfTabella>(out.blocchi.back())) {
                vantor::RtfTabella pezzo = DaTabella(tab);
                auto& righe = std::get<vantor::RtfTabella>(out.blocchi.back()).righe;
                righe.insert(righe.end(), std::make_move_iterator(pezzo.righe.begin()),
                             std::make_move_iterator(pezzo.righe.end()));
                continue;
            }
            if (tf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                out.blocchi.emplace_back(vantor::RtfSaltoPagina{});
            if (tf.property(PropSommario).toBool())
                out.blocchi.emplace_back(vantor::RtfSommario{});
            else
                out.blocchi.emplace_back(DaTabella(tab));
            lungaAperta = numero;
            continue;
        }
        const QTextBlock b = it.currentBlock();
        if (!b.isValid())
            continue;
        // The empty paragraph Qt keeps between a table and what follows
        // is not the document's own, unless it carries something.
        const bool vuotoDopoTabella = dopoTabella && b.length() <= 1 &&
                                      !(b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
        auto succ = it;
        ++succ;
        const bool prossimoTabella = !succ.atEnd() && succ.currentFrame();
        dopoTabella = false;
        if (vuotoDopoTabella && (prossimoTabella || succ.atEnd()))
            continue;
        // The paragraph Qt keeps before a table that starts the document.
        if (b.length() <= 1 && prossimoTabella && b.blockNumber() == 0 && out.blocchi.empty())
            continue;
        if (b.length() <= 1 && prossimoTabella && !out.blocchi.empty() &&
            !std::holds_alternative<vantor::RtfTabella>(out.blocchi.back()) &&
            !std::holds_alternative<vantor::RtfSommario>(out.blocchi.back()) &&
            !(b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
            continue;
        AggiungiParagrafo(out, b);
        lungaAperta = 0;
    }
    return out;
}

TPagina PaginaDi(const vantor::RtfImpostazioni& imp)
{
    TPagina p;
    double w = 21.0, h = 29.7;
    if (imp.orizzontale)
        std::swap(w, h);
    p.dimensione = QSizeF(CmInPx(w), CmInPx(h));
    p.margineSx = CmInPx(imp.margineSx);
    p.margineDx = CmInPx(imp.margineDx);
    p.margineSup = CmInPx(imp.margineSup);
    p.margineInf = CmInPx(imp.margineInf);
    return p;
}

namespace {

// Swallows the timer events of a paged copy's layout: Qt would go on laying
// the copy out behind the window's back in steps of up to 200,000 characters
// (seconds of a frozen window on long tables); the copy is laid out by
// TImpaginato::Avanza alone, a stretch of the time it is given.
class TFermaTimerImpaginato : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::Timer; }
};

} // namespace

TImpaginato::TImpaginato(const QTextDocument& doc, const TPagina& pagina, bool subito)
    : copia_(doc.clone()), pagina_(pagina)
{
    prepara(subito);
}

TImpaginato::TImpaginato(std::unique_ptr<QTextDocument> copia, const TPagina& pagina, bool subito)
    : copia_(std::move(copia)), pagina_(pagina)
{
    prepara(subito);
}

void TImpaginato::prepara(bool subito)
{
    const TPagina& pagina = pagina_;
    // The signs of spaces, tabs and line breaks are the draft's, never the
    // pages'.
    QTextOption opzioni = copia_->defaultTextOption();
    opzioni.setFlags(opzioni.flags() & ~(QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators |
                                         QTextOption::ShowDocumentTerminator));
    copia_->setDefaultTextOption(opzioni);
    // The document margin is the root frame's: cleared first, then the page's.
    copia_->setDocumentMargin(0);
    QTextFrameFormat fmt = copia_->rootFrame()->frameFormat();
    fmt.setLeftMargin(pagina.margineSx);
    fmt.setRightMargin(pagina.margineDx);
    fmt.setTopMargin(pagina.margineSup);
    fmt.setBottomMargin(pagina.margineInf);
    copia_->rootFrame()->setFrameFormat(fmt);
    fermaTimer_ = std::make_unique<TFermaTimerImpaginato>();
    copia_->documentLayout()->installEventFilter(fermaTimer_.get());
    copia_->setPageSize(pagina.dimensione);
    if (subito)
        completa();
}

TImpaginato::~TImpaginato() = default;

void TImpaginato::completa() const
{
    if (completo_)
        return;
    copia_->documentLayout()->documentSize(); // lays out what is left
    if (dividiPrimeRighe() > 0)
        copia_->documentLayout()->documentSize(); // again from the first paragraph divided
    completo_ = true;
}

int TImpaginato::dividiPrimeRighe() const
{
    // Qt measures a paragraph's stops from where each line starts, with one
    // list for the paragraph: with a first-line indent the later lines'
    // stops would sit that indent off. The copy is only drawn: its
    // paragraph becomes its first line and the rest, a paragraph with no
    // first-line indent whose stops are measured from where its lines all
    // start. The character that ends the first line (a space, or a line
    // break) becomes the paragraph end, so every position stays where it was.
    std::vector<int> dividere;
    for (QTextBlock b = copia_->begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        const QTextLayout* lay = b.layout();
        if (bf.textIndent() == 0 || bf.tabPositions().isEmpty() || !lay || lay->lineCount() < 2 || b.textList() ||
            bf.property(PropBordi).toInt() != 0 || bf.hasProperty(PropForme))
            continue;
        const QTextLine prima = lay->lineAt(0);
        const int fine = prima.textStart() + prima.textLength();
        const QString testo = b.text();
        if (fine < 1 || fine >= testo.size() || testo.indexOf(QLatin1Char('\t'), fine) < 0)
            continue;
        const QChar ultimo = testo.at(fine - 1);
        if (ultimo == QLatin1Char(' ') || ultimo == QChar::LineSeparator)
            dividere.push_back(b.position() + fine - 1);
    }
    if (dividere.empty())
        return 0;
    const bool annulla = copia_->isUndoRedoEnabled();
    copia_->setUndoRedoEnabled(false);
    // From the last: a change lays out again only what follows it.
    for (auto it = dividere.rbegin(); it != dividere.rend(); ++it) {
        QTextCursor c(copia_.get());
        c.setPosition(*it);
        const QTextBlock b = c.block();
        QTextBlockFormat prima = b.blockFormat();
        QTextBlockFormat resto = prima;
        resto.setTextIndent(0);
        resto.setTopMargin(0);
        resto.clearProperty(QTextFormat::PageBreakPolicy);
        resto.clearProperty(PropLivello);
        QList<QTextOption::Tab> tab;
        for (QTextOption::Tab t : prima.tabPositions()) {
            t.position += prima.textIndent();
            if (t.position > 0)
                tab.append(t);
        }
        resto.setTabPositions(tab);
        prima.setBottomMargin(0);
        c.setPosition(*it + 1, QTextCursor::KeepAnchor);
        c.insertBlock(resto, b.charFormat());
        QTextCursor(b).setBlockFormat(prima);
    }
    copia_->setUndoRedoEnabled(annulla);
    return static_cast<int>(dividere.size());
}

bool TImpaginato::Avanza(int millisecondi)
{
    QElapsedTimer tempo;
    tempo.start();
    const int fine = copia_->characterCount();
    while (!completo_) {
        fatto_ = std::min(fine, fatto_ + passo_);
        if (fatto_ >= fine) {
            completa();
            break;
        }
        QElapsedTimer tratto;
        tratto.start();
        // Asking where a block lies lays the document out as far as it.
        copia_->documentLayout()->blockBoundingRect(copia_->findBlock(fatto_));
        // A stretch near a quarter of the time given: the window answers
        // between two stretches.
        const qint64 speso = tratto.elapsed();
        if (speso * 8 < millisecondi)
            passo_ = std::min(passo_ * 2, 4000000);
        else if (speso * 2 > millisecondi)
            passo_ = std::max(2000, passo_ / 2);
        if (tempo.elapsed() >= millisecondi)
            break;
    }
    return completo_;
}

double TImpaginato::Avanzamento() const
{
    if (completo_)
        return 1.0;
    return std::clamp(static_cast<double>(fatto_) / std::max(1, copia_->characterCount()), 0.0, 1.0);
}

int TImpaginato::NumeroPagine() const
{
    completa();
    return std::max(1, copia_->pageCount());
}

int TImpaginato::PaginaDi(int posizione) const
{
    completa();
    const QTextBlock b = copia_->findBlock(posizione);
    if (!b.isValid())
        return NumeroPagine();
    const QRectF r = copia_->documentLayout()->blockBoundingRect(b);
    const double h = pagina_.dimensione.height();
    // A block laid out across a page end belongs where its first line is.
    double y = r.top();
    if (b.layout() && b.layout()->lineCount() > 0)
        y += b.layout()->lineAt(0).y();
    return std::clamp(static_cast<int>(y / h) + 1, 1, NumeroPagine());
}

QString TImpaginato::TestoPagina(int pagina) const
{
    completa();
    QStringList righe;
    const double h = pagina_.dimensione.height();
    for (QTextBlock b = copia_->begin(); b.isValid(); b = b.next()) {
        if (!b.layout())
            continue;
        const QRectF r = copia_->documentLayout()->blockBoundingRect(b);
        QString riga;
        for (int k = 0; k < b.layout()->lineCount(); ++k) {
            const QTextLine l = b.layout()->lineAt(k);
            const int p = static_cast<int>((r.top() + l.y() + l.height() / 2) / h) + 1;
            if (p != pagina)
                continue;
            if (!riga.isEmpty())
                riga += QLatin1Char(' ');
            riga += b.text().mid(l.textStart(), l.textLength()).trimmed();
        }
        if (!riga.isEmpty())
            righe << riga;
    }
    return righe.join(QLatin1Char('\n'));
}

void TImpaginato::DisegnaPagina(QPainter& p, int pagina, double scala, const QString& intestazione,
                                const QString& piePagina, bool intestazioneQui, bool margini) const
{
    const QSizeF dim = pagina_.dimensione;
    p.save();
    p.scale(scala, scala);
    p.translate(0, -(pagina - 1) * dim.height());
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = QRectF(0, (pagina - 1) * dim.height(), dim.width(), dim.height());
    p.setClipRect(ctx.clip);
    completa();
    copia_->documentLayout()->draw(&p, ctx);
    // Drawing objects lie over the text of their page, from the paragraph's
    // top and the left margin, as in the written document.
    for (const TForma& forma : forme()) {
        if (forma.pagina != pagina)
            continue;
        for (const auto& f : DeserializzaForme(forma.dati))
            DisegnaForma(p, f, QPointF(pagina_.margineSx, forma.y));
    }
    p.restore();
    if (margini) {
        p.save();
        p.scale(scala, scala);
        QPen penna(QColor(150, 150, 150));
        penna.setStyle(Qt::DotLine);
        penna.setCosmetic(true);
        p.setPen(penna);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(pagina_.margineSx, pagina_.margineSup,
                          dim.width() - pagina_.margineSx - pagina_.margineDx,
                          dim.height() - pagina_.margineSup - pagina_.margineInf));
        p.restore();
    }
    if (!intestazioneQui)
        return;
    p.save();
    p.scale(scala, scala);
    QFont f(QStringLiteral("Times New Roman"));
    // In the page's own pixels: the painter scales them to the device.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(9.0 * qt_defaultDpiY() / 72.0))));
    p.setFont(f);
    const double larghezza = dim.width() - pagina_.margineSx - pagina_.margineDx;
    if (!intestazione.isEmpty()) {
        const QRectF r(pagina_.margineSx, pagina_.margineSup * 0.35, larghezza, pagina_.margineSup * 0.4);
        p.drawText(r, Qt::AlignLeft | Qt::AlignBottom, intestazione);
        p.drawLine(QPointF(r.left(), r.bottom() + 2), QPointF(r.right(), r.bottom() + 2));
    }
    if (!piePagina.isEmpty()) {
        const QRectF r(pagina_.margineSx, dim.height() - pagina_.margineInf * 0.75, larghezza, pagina_.margineInf * 0.4);
        p.drawText(r, Qt::AlignHCenter | Qt::AlignTop, piePagina);
    }
    p.restore();
}

const std::vector<TImpaginato::TForma>& TImpaginato::forme() const
{
    // Found once for all the pages: a long report has few of them among
    // very many paragraphs.
    if (formeTrovate_)
        return forme_;
    completa();
    const double h = pagina_.dimensione.height();
    for (QTextBlock b = copia_->begin(); b.isValid(); b = b.next()) {
        QByteArray dati = b.blockFormat().property(PropForme).toByteArray();
        if (dati.isEmpty())
            continue;
        const QRectF r = copia_->documentLayout()->blockBoundingRect(b);
        forme_.push_back({static_cast<int>(r.top() / h) + 1, r.top(), std::move(dati)});
    }
    formeTrovate_ = true;
    return forme_;
}

bool TImpaginato::Stampa(QPagedPaintDevice& stampante, const vantor::RtfImpostazioni& imp,
                         const std::function<bool(int, int)>& avanzamento, bool margini) const
{
    stampante.setPageSize(QPageSize(QPageSize::A4));
    stampante.setPageOrientation(imp.orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait);
    stampante.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&stampante);
    if (!p.isActive())
        return false;
    const QRect foglio = stampante.pageLayout().fullRectPixels(stampante.logicalDpiX());
    const double scala = foglio.width() / pagina_.dimensione.width();
    const int n = NumeroPagine();
    for (int k = 1; k <= n; ++k) {
        if (k > 1)
            stampante.newPage();
        QString pie;
        if (!imp.piePagina.empty() && imp.piePagina != ".")
            pie = q(imp.piePagina);
        if (imp.numeriPagina || imp.piePagina == ".")
            pie += (pie.isEmpty() ? QString() : QStringLiteral(" - ")) +
                   QStringLiteral("Pag. %1").arg(k - 1 + std::max(1, imp.primaPagina));
        DisegnaPagina(p, k, scala, q(imp.intestazione), pie, k > 1 || imp.intestazionePrimaPagina, margini);
        if (avanzamento && !avanzamento(k, n)) {
            p.end();
            return false;
        }
    }
    // A PDF writer reports a failed write only when it is closed.
    return p.end();
}

int SostituisciTutto(QTextDocument& doc, const QString& cerca, const QString& con, int opzioni)
{
    if (cerca.isEmpty())
        return 0;
    const auto flag = QTextDocument::FindFlags(opzioni) & ~QTextDocument::FindBackward;
    int n = 0;
    QTextCursor modifica(&doc);
    modifica.beginEditBlock();
    QTextCursor c(&doc);
    // Each search starts after the text just put in, so a replacement that
    // holds the searched text is not found again.
    for (;;) {
        c = doc.find(cerca, c, flag);
        if (c.isNull())
            break;
        c.insertText(con);
        ++n;
    }
    modifica.endEditBlock();
    return n;
}

int AggiornaSommario(QTextDocument& doc, const TPagina& pagina)
{
    if (!HaSommario(doc))
        return 0;
    return AggiornaSommario(doc, TImpaginato(doc, pagina));
}

std::vector<int> TImpaginato::PagineTitoli() const
{
    completa();
    std::vector<int> pagine;
    for (QTextBlock b = copia_->begin(); b.isValid(); b = b.next())
        if (b.blockFormat().property(PropLivello).toInt() > 0)
            pagine.push_back(PaginaDi(b.position()));
    return pagine;
}

void TImpaginato::ScriviSommario(const std::vector<int>& pagine)
{
    copia_->setUndoRedoEnabled(false);
    ScriviPagineSommario(*copia_, pagine);
    formeTrovate_ = false;
    forme_.clear();
}

int AggiornaSommario(QTextDocument& doc, const TImpaginato& imp)
{
    // Headings with the page each starts on.
    std::vector<int> pagine;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().property(PropLivello).toInt() > 0)
            pagine.push_back(imp.PaginaDi(b.position()));
    return ScriviPagineSommario(doc, pagine);
}

int ScriviPagineSommario(QTextDocument& doc, const std::vector<int>& pagine)
{
    int scritte = 0;
    QTextFrame* radice = doc.rootFrame();
    for (auto it = radice->begin(); !it.atEnd(); ++it) {
        auto* tab = qobject_cast<QTextTable*>(it.currentFrame());
        if (!tab || !tab->format().property(PropSommario).toBool() || tab->columns() < 2)
            continue;
        for (int r = 0; r < tab->rows() && r < static_cast<int>(pagine.size()); ++r) {
            QTextTableCell cell = tab->cellAt(r, 1);
            QTextCursor c = cell.firstCursorPosition();
            c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            const QTextCharFormat cf = c.charFormat();
            c.insertText(QStringLiteral("Pag. %1").arg(pagine[static_cast<std::size_t>(r)]), cf);
            ++scritte;
        }
    }
    return scritte;
}

} // namespace editorrel
