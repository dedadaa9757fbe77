#include "modules/pendrel/ui/Fpdl_Verifiche.h"

#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "checks/results/URisultatiElementi.h"
#include "modules/pendrel/Pdl_ArmatureSolaio.h"
#include "modules/pendrel/Pdl_LamieraEfficace.h"
#include "modules/pendrel/Pdl_RisultatiVerifiche.h"
#include "modules/pendrel/pdl_class.h"
#include "modules/pendrel/ui/Fpdl_DxfVD.h"
#include "modules/pendrel/ui/Fpdl_SchizzoTipoSolaio.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/ui/RasterizzatoreQt.h"
#include "platform/vantor/Inputgr.h"
#include "platform/vantor/Sistemaoperativo.h"

namespace pendrel {

namespace {

const QColor ColoreSelezione(255, 128, 0);
const QColor ColoreVincolo(0, 64, 128);
const QColor ColoreNonSollecitato(150, 150, 150);

QColor ColoreEsito(float fs) { return FattoreVerificato(fs) ? QColor(Qt::green) : QColor(Qt::red); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A factor without demand as the building's result windows show it: their
// factor row's text, mark (none: no check passed or failed) and hint.
checks::TRigaRisultato RigaSenzaDomanda()
{
    checks::TRisultatiElemento r;
    const int i = checks::AggiungiRigaFattore(r, -1, "F.S.", HUGE_VAL, {});
    return r.Righe[static_cast<std::size_t>(i)];
}

bool TipoLamieraGrecata(int tipo) { return tipo == 1 || tipo == 2 || tipo == 5 || tipo == 6; }

// The sheet of a one-phase steel deck as its bending takes it at a point:
// two rib modules from the middle of a top flange, the parts that keep
// their width (EN 1993-1-5 4.4) drawn full, those that buckle locally
// dashed, the neutral axis of the effective section. The compressed flange
// keeps ρ·b in two halves beside its webs; a web keeps be1 under the
// compressed flange and, from the tension flange, the tension part with
// be2 (ψ < 0) or be2 alone (ψ ≥ 0), the part between lost.
QImage ImmagineLamieraEfficace(const TGeometriaNervatura& g, const TLamieraEfficace& e, bool positivo,
                               const QString& didascalia, int larghezza, int altezza)
{
    QImage img(larghezza, altezza, QImage::Format_RGB32);
    img.fill(Qt::white);
    const double h = g.AltezzaLamiera, P = g.Passo, bT = g.LargTraNervature, bI = g.LargInf, pr = g.ProiezioneAnima;
    if (!(h > 0) || !(P > 0))
        return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(4, 2, larghezza - 8, 16), Qt::AlignLeft | Qt::AlignVCenter, didascalia);
    // Two modules, true proportions, under the caption.
    const double W = 2 * P, marg = 14, alto = 24, basso = 16;
    const double sc = std::min((larghezza - 2 * marg) / W, (altezza - alto - basso) / h);
    const double ox = (larghezza - W * sc) / 2, oy = alto + (altezza - alto - basso + h * sc) / 2;
    auto pt = [&](double x, double y) { return QPointF(ox + x * sc, oy - y * sc); };
    const QPen efficace(QColor(0, 64, 160), 3, Qt::SolidLine, Qt::FlatCap);
    const QPen persa(QColor(220, 0, 0), 1.5, Qt::DashLine, Qt::FlatCap);
    auto tratto = [&](QPointF a, QPointF b, bool eff) {
        p.setPen(eff ? efficace : persa);
        p.drawLine(a, b);
    };
    // z from the tension flange: the bottom under sagging, the top under hogging.
    auto y = [&](double z) { return positivo ? z : h - z; };
    const double sw = std::hypot(pr, h);
    double be1 = sw, be2 = 0, zN = 0;
    if (e.Psi < 0) {
        const double sc2 = sw * (h - e.zG) / h, beff = e.RhoAnima * sc2;
        be1 = 0.4 * beff, be2 = 0.6 * beff, zN = e.zG;
    } else {
        const double beff = e.RhoAnima * sw;
        be1 = 2 * beff / (5 - e.Psi), be2 = beff - be1;
    }
    const double zTop = h - be1 * h / sw, zLow = std::min(zTop, zN + be2 * h / sw);
    // A flange between x0 and x1 at height yf; compressed, it keeps ρ·b/2
    // at each end beside its webs (ends at a module's cut keep theirs).
    auto flangia = [&](double x0, double x1, double yf, bool compressa, double b, bool sxWeb, bool dxWeb) {
        const double keep = compressa ? e.RhoFlangia * b / 2 : b;
        if (!compressa || keep >= b / 2) {
            tratto(pt(x0, yf), pt(x1, yf), true);
            return;
        }
        double a = x0, c = x1;
        if (sxWeb) {
            tratto(pt(x0, yf), pt(x0 + keep, yf), true);
            a = x0 + keep;
        }
        if (dxWeb) {
            tratto(pt(x1 - keep, yf), pt(x1, yf), true);
            c = x1 - keep;
        }
        if (c > a)
            tratto(pt(a, yf), pt(c, yf), false);
    };
    // A web from (xa, top) down to (xb, bottom), split by height.
    auto anima = [&](double xTop, double xBot) {
        auto punto = [&](double yy) { return pt(xBot + (xTop - xBot) * yy / h, yy); };
        const double y0 = y(0), yL = y(zLow), yT = y(zTop), y1 = y(h);
        tratto(punto(y0), punto(yL), true);
        if (zTop > zLow)
            tratto(punto(yL), punto(yT), false);
        tratto(punto(yT), punto(y1), true);
    };
    const bool topCompressa = positivo, fondoCompresso = !positivo;
    double x = 0;
    flangia(x, x + bT / 2, h, topCompressa, bT, false, true);
    x += bT / 2;
    for (int k = 0; k < 2; ++k) {
        anima(x, x + pr);
        flangia(x + pr, x + pr + bI, 0, fondoCompresso, bI, true, true);
        anima(x + 2 * pr + bI, x + pr + bI);
        x += 2 * pr + bI;
        const double b = k == 0 ? bT : bT / 2;
        flangia(x, x + b, h, topCompressa, bT, true, k == 0);
        x += b;
    }
    // The neutral axis of the effective section.
    p.setPen(QPen(Qt::darkGray, 1, Qt::DashDotLine));
    const double yn = y(e.zG);
    p.drawLine(pt(0, yn) - QPointF(8, 0), pt(W, yn) + QPointF(8, 0));
    p.setPen(Qt::darkGray);
    p.drawText(pt(W, yn) + QPointF(-24, -3), "a.n.");
    p.setPen(Qt::black);
    p.drawText(QRectF(4, altezza - 15, larghezza - 8, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QString("ρ flange %1, ρ anime %2; Weff / W lordo %3")
                   .arg(e.RhoFlangia, 0, 'f', 2)
                   .arg(e.RhoAnima, 0, 'f', 2)
                   .arg(e.Ilorda > 0 ? e.Weff * e.vLorda / e.Ilorda : 0.0, 0, 'f', 2));
    return img;
}

} // namespace

// The member diagram: the strip at true proportions, members in their nine
// stretches coloured by the outcome of each check point, node numbers,
// restraint symbols and support widths; a click selects a stretch.
class TVistaAsteVerifiche : public QWidget {
public:
    explicit TVistaAsteVerifiche(TFpdl_Verifiche* f) : QWidget(f), f_(f)
    {
        setMinimumSize(520, 180);
        setMouseTracking(true);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }
    void Imposta(const Tpdl_class* m, const quarnet::Tpdl_Dati_Output_ProgTCont* out)
    {
        m_ = m;
        out_ = out;
        CalcolaIngombroDis();
        update();
    }
    // Extent of the model widened by 200 mm each side (2000 × 1000 without
    // nodes).
    void CalcolaIngombroDis()
    {
        if (m_ == nullptr || m_->NumNodi() == 0) {
            ing_ = {0, 0, 2000, 1000};
            return;
        }
        ing_ = {FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
        for (int i = 0; i < m_->NumNodi(); ++i) {
            const auto p = m_->GetPt(i);
            ing_[0] = std::min(ing_[0], static_cast<float>(p[0]));
            ing_[1] = std::min(ing_[1], static_cast<float>(p[1]));
            ing_[2] = std::max(ing_[2], static_cast<float>(p[0]));
            ing_[3] = std::max(ing_[3], static_cast<float>(p[1]));
        }
        ing_[0] -= 200;
        ing_[1] -= 200;
        ing_[2] += 200;
        ing_[3] += 200;
    }
    QPointF Schermo(double x, double y) const
    {
        const auto q = Vista().ConvDisToVid(x, y);
        return {q.X, q.Y};
    }
    QPointF Modello(QPointF p) const
    {
        const auto q = Vista().ConvVidToDis(p.x(), p.y());
        return {q.X, q.Y};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing);
        if (m_ == nullptr || out_ == nullptr || m_->NumNodi() == 0)
            return;
        const int n = m_->NumNodi();
        for (int i = 0; i + 1 < n; ++i)
            DisegnaAsta(g, i);
        for (int i = 0; i < n; ++i)
            DisegnaNodo(g, i);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        const auto p = Modello(e->position());
        f_->SelezionaPunto(static_cast<float>(p.x()), static_cast<float>(p.y()));
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (m_ == nullptr)
            return;
        const auto p = Modello(e->position());
        int a = -1, t = -1;
        m_->RicercaTratto(static_cast<float>(p.x()), static_cast<float>(p.y()), a, t);
        setCursor(a >= 0 && t >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

private:
    // The view on the 2D drawing control: the extent fitted 10 pixels from
    // the sides, 20 from the top and 40 from the bottom (room under the
    // strip for the restraint symbols).
    const vantor::TInputGr& Vista() const
    {
        const double w = std::max(1.0f, ing_[2] - ing_[0]), h = std::max(1.0f, ing_[3] - ing_[1]);
        vista_.Dimensioni(width(), height());
        vista_.CalcolaScala(ing_[0], ing_[1], ing_[0] + w, ing_[1] + h);
        return vista_;
    }
    void DisegnaAsta(QPainter& g, int k)
    {
        const auto a = m_->GetPt(k), b = m_->GetPt(k + 1);
        const double d = std::hypot(b[0] - a[0], b[1] - a[1]);
        if (d <= 0)
            return;
        const double cx = (b[0] - a[0]) / d, cy = (b[1] - a[1]) / d;
        const auto tratti = LunghezzeTratti(static_cast<float>(d));
        double s = 0;
        for (int t = 0; t < 9; ++t) {
            const double l = tratti[static_cast<std::size_t>(t)];
            const QPointF p0 = Schermo(a[0] + cx * s, a[1] + cy * s);
            const QPointF p1 = Schermo(a[0] + cx * (s + l), a[1] + cy * (s + l));
            const bool sel = k == f_->elemId && t + 1 == f_->sezid;
            // A stretch where no check met a demand is neither passed nor
            // failed: grey.
            const auto stato = StatoPunto(*m_, *out_, k, t);
            g.setPen(QPen(stato == TStatoPunto::NonVerificato   ? QColor(Qt::red)
                          : stato == TStatoPunto::NonSollecitato ? ColoreNonSollecitato
                                                                 : QColor(Qt::darkGreen),
                          sel ? 5 : 2));
            g.drawLine(p0, p1);
            g.setPen(QPen(Qt::red, 1));
            g.setBrush(Qt::yellow);
            g.drawEllipse(p0, 3, 3);
            if (t == 8)
                g.drawEllipse(p1, 3, 3);
            if (sel) {
                // The selected stretch's mark across the member.
                const QPointF m = (p0 + p1) / 2;
                const QPointF nrm(-(p1.y() - p0.y()), p1.x() - p0.x());
                const double ln = std::hypot(nrm.x(), nrm.y());
                if (ln > 0) {
                    const QPointF u = nrm / ln * 14;
                    g.setPen(QPen(ColoreSelezione, 2));
                    g.drawLine(m - u, m + u);
                }
            }
            s += l;
        }
    }
    void DisegnaNodo(QPainter& g, int i)
    {
        const auto p = m_->GetPt(i);
        const QPointF c = Schermo(p[0], p[1]);
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(Qt::black, 1));
        g.drawLine(c + QPointF(-5, 0), c + QPointF(5, 0));
        g.drawLine(c + QPointF(0, -5), c + QPointF(0, 5));
        g.drawText(c + QPointF(6, -8), QString::number(i + 1));
        const auto n = m_->getNodo(i);
        const double s = 10, r = 5;
        g.setPen(QPen(ColoreVincolo, 1));
        switch (n.Vincolo) {
        case Tpdl_VincE::VE_Libero: break;
        case Tpdl_VincE::VE_Puntello:
            // A temporary prop: a small wheel over a post on its base.
            g.setBrush(QColor(255, 255, 128));
            g.drawEllipse(c + QPointF(0, s + r), r, r);
            g.drawLine(c + QPointF(0, s + 2 * r), c + QPointF(0, s + 5 * r));
            g.setPen(QPen(ColoreVincolo, 3));
            g.drawLine(c + QPointF(-s, s + 5 * r), c + QPointF(s, s + 5 * r));
            break;
        case Tpdl_VincE::VE_Molle: {
            QPolygonF z;
            for (int k = 0; k < 5; ++k)
                z << c + QPointF(k % 2 == 0 ? -2 * r : 2 * r, s + k * r);
            g.drawPolyline(z);
            QStringList molle;
            if (n.Kx > 0 && !n.perfKx)
                molle << "Kx";
            if (n.Ky > 0 && !n.perfKy)
                molle << "Ky";
            if (n.Kr > 0 && !n.perfKr)
                molle << "Kr";
            if (!molle.isEmpty())
                g.drawText(c + QPointF(3 * r, s + 3 * r), molle.join("+"));
            break;
        }
        case Tpdl_VincE::VE_Incastro:
            g.setBrush(QColor(ColoreVincolo).lighter(220));
            g.drawRect(QRectF(c + QPointF(-s, 4), QSizeF(2 * s, s)));
            break;
        default: {
            // Hinge and rollers: a triangle, its base doubled where only one
            // displacement is held.
            g.setBrush(QColor(ColoreVincolo).lighter(220));
            QPolygonF t;
            t << c << c + QPointF(-s, 1.6 * s) << c + QPointF(s, 1.6 * s);
            g.drawPolygon(t);
            if (n.Vincolo != Tpdl_VincE::VE_Cerniera)
                g.drawLine(c + QPointF(-s, 1.6 * s + 4), c + QPointF(s, 1.6 * s + 4));
            break;
        }
        }
        if (n.LarghezzaAppoggio != 0) {
            const QPointF a = Schermo(p[0] - n.LarghezzaAppoggio / 2.0, p[1]);
            const QPointF b = Schermo(p[0] + n.LarghezzaAppoggio / 2.0, p[1]);
            const double y = c.y() + 3.2 * s;
            g.setPen(QPen(QColor(135, 206, 235), 1));
            g.drawLine(QPointF(a.x(), y - 4), QPointF(a.x(), y + 4));
            g.drawLine(QPointF(b.x(), y - 4), QPointF(b.x(), y + 4));
            g.setPen(QPen(QColor(135, 206, 235), 2));
            g.drawLine(QPointF(a.x(), y), QPointF(b.x(), y));
        }
    }

    TFpdl_Verifiche* f_;
    const Tpdl_class* m_ = nullptr;
    const quarnet::Tpdl_Dati_Output_ProgTCont* out_ = nullptr;
    std::array<float, 4> ing_{0, 0, 2000, 1000};
    mutable vantor::TInputGr vista_ = [] {
        vantor::TInputGr v;
        v.Margini(10, 20, 10, 40, 0);
        return v;
    }();
};

TFpdl_Verifiche::TFpdl_Verifiche(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Verifiche");
    // Three groups abreast with their boxes, "Non sollecitato" included.
    resize(1160, 900);
    auto* v = new QVBoxLayout(this);
    auto* alto = new QHBoxLayout;
    InputGr1 = new TVistaAsteVerifiche(this);
    alto->addWidget(InputGr1, 3);
    auto* destra = new QVBoxLayout;
    StaticText2 = new QLabel;
    StaticText2->setStyleSheet("QLabel { font-family: Arial; font-size: 16px; font-weight: bold; }");
    StaticText2->setMinimumWidth(260);
    StaticText2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The floor type at a glance beside the title.
    auto* testa = new QHBoxLayout;
    testa->addWidget(StaticText2, 1);
    schizzo_ = new QLabel;
    schizzo_->setObjectName("schizzo");
    schizzo_->setFixedSize(120, 100);
    testa->addWidget(schizzo_);
    destra->addLayout(testa);
    InputGr2 = new QLabel;
    InputGr2->setObjectName("sezione");
    InputGr2->setAlignment(Qt::AlignCenter);
    InputGr2->setMinimumSize(360, 150);
    InputGr2->setStyleSheet("QLabel { background: white; }");
    destra->addWidget(InputGr2, 1);
    auto* pulsanti = new QHBoxLayout;
    btnDxf = new QPushButton("DXF");
    btnDxf->setToolTip("Crea DXF");
    btnRelazione = new QPushButton("Relazione");
    btnRelazione->setToolTip("Relazione di Calcolo");
    BitBtn3 = new QPushButton("ESPORTA Pendrel");
    BitBtn2 = new QPushButton("Salva e chiudi");
    for (auto* b : {btnDxf, btnRelazione, BitBtn3, BitBtn2})
        pulsanti->addWidget(b);
    destra->addLayout(pulsanti);
    alto->addLayout(destra, 2);
    v->addLayout(alto, 1);

    PageControl2 = new QTabWidget;
    auto* verifiche = new QWidget;
    auto* vv = new QVBoxLayout(verifiche);
    auto* scorri = new QScrollArea;
    scorri->setWidgetResizable(true);
    gruppi_ = new QWidget;
    grigliaGruppi_ = new QGridLayout(gruppi_);
    scorri->setWidget(gruppi_);
    vv->addWidget(scorri, 3);
    RichEdit1 = new QTextEdit;
    RichEdit1->setReadOnly(true);
    RichEdit1->setMaximumHeight(110);
    vv->addWidget(RichEdit1, 1);
    PageControl2->addTab(verifiche, "VERIFICHE");
    RES = new QTextEdit;
    RES->setReadOnly(true);
    PageControl2->addTab(RES, "VERIFICHE ");
    v->addWidget(PageControl2, 3);

    // The reduced report draws the floor's section with the program's rasteriser.
    vantor::InstallaRasterizzatoreQt();
    InstallaSchizzoTipoSolaioQt();
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(1); });
    connect(BitBtn3, &QPushButton::clicked, this, &TFpdl_Verifiche::BitBtn3Click);
    connect(btnDxf, &QPushButton::clicked, this, &TFpdl_Verifiche::btnDxfClick);
    connect(btnRelazione, &QPushButton::clicked, this, &TFpdl_Verifiche::btnRelazioneClick);
}

quarnet::Tpdl_Dati_Output_ProgTCont TFpdl_Verifiche::EseguiVerifica(const Tpdl_class& locClass,
                                                                    corlin::TPreparaDatiInviluppo* Inv1,
                                                                    corlin::TPreparaDatiInviluppo* Inv2)
{
    return EseguiVerificaSolaio(locClass, Inv1, Inv2);
}

void TFpdl_Verifiche::Prepara(bool PdlApp)
{
    BitBtn2->setText(proprio_ != nullptr ? "Chiudi" : "Salva e chiudi");
    schizzo_->setPixmap(locClass != nullptr ? QPixmap::fromImage(ImmagineTipoSolaio(locClass->CodiceTipoSolaio(),
                                                                                   &locClass->Solaio()))
                                            : QPixmap());
    InputGr1->Imposta(locClass, &d_ou);
    elemId = 0;
    sezid = 1;
    MostraRisultati(0, 0);
    InputGr2Paint();
    AggiornaTitoloTratto();
    for (auto* b : {BitBtn3, btnDxf, btnRelazione})
        b->setVisible(!PdlApp);
}

void TFpdl_Verifiche::Imposta(const Tpdl_class& _locClass, corlin::TPreparaDatiInviluppo* _Inv1,
                              corlin::TPreparaDatiInviluppo* _Inv2, bool PdlApp)
{
    proprio_.reset();
    locClass = &_locClass;
    Inv1 = _Inv1;
    Inv2 = _Inv2;
    // The checks run again, whatever output the caller holds.
    d_ou = EseguiVerifica(_locClass, _Inv1, _Inv2);
    Prepara(PdlApp);
}

void TFpdl_Verifiche::ImpostaRisultati(const Tpdl_class& _locClass, const quarnet::Tpdl_Dati_Output_ProgTCont& _d_ou,
                                       bool PdlApp)
{
    proprio_.reset();
    locClass = &_locClass;
    Inv1 = Inv2 = nullptr;
    d_ou = _d_ou;
    Prepara(PdlApp);
}

void TFpdl_Verifiche::MostraMemorizzato(std::shared_ptr<const Tpdl_class> modello,
                                        const quarnet::Tpdl_Dati_Output_ProgTCont& _d_ou)
{
    if (modello == nullptr)
        return;
    // The window holds the model as long as it shows it: the diagram and
    // the section read it at every paint.
    proprio_ = std::move(modello);
    locClass = proprio_.get();
    Inv1 = Inv2 = nullptr;
    d_ou = _d_ou;
    Prepara(false);
}

int TFpdl_Verifiche::Showmodal(const Tpdl_class& _locClass, corlin::TPreparaDatiInviluppo* _Inv1,
                               corlin::TPreparaDatiInviluppo* _Inv2, quarnet::Tpdl_Dati_Output_ProgTCont& _d_ou,
                               bool PdlApp)
{
    Imposta(_locClass, _Inv1, _Inv2, PdlApp);
    const int r = exec() == 1 ? 1 : 2;
    if (r == 1)
        _d_ou = d_ou;
    return r;
}

void TFpdl_Verifiche::AbilitaDisegnoERelazione(bool abilita)
{
    btnDxf->setEnabled(abilita);
    btnRelazione->setEnabled(abilita);
}

void TFpdl_Verifiche::ScriviVerificaLegnoCls(const std::vector<TRigaTesto>& righe)
{
    static const char* const colori[] = {"#000000", "#008000", "#c00000", "#0000ff", "#000080"};
    QString html;
    for (const auto& riga : righe) {
        // A factor without demand: as the result windows write it, unmarked.
        const std::string testo = riga.SenzaDomanda ? riga.Testo + RigaSenzaDomanda().Valore : riga.Testo;
        QString t = testo.empty() ? QString("&nbsp;") : Q(testo).toHtmlEscaped();
        if (riga.Stile == 1 || riga.Stile == 4)
            t = "<i>" + t + "</i>";
        if (riga.Stile == 2 || riga.Stile == 5)
            t = "<b>" + t + "</b>";
        if (riga.Stile >= 3)
            t = "<u>" + t + "</u>";
        html += QString("<div style=\"color:%1\">%2</div>").arg(colori[static_cast<int>(riga.Colore)], t);
        for (int k = 0; k < riga.RigheVuote; ++k)
            html += "<div>&nbsp;</div>";
    }
    RES->setHtml(html);
}

void TFpdl_Verifiche::MostraCoeffSicurezza(QGridLayout* l, int riga, int colonne, bool conCasella, float fs,
                                           bool senzaDomanda)
{
    // No demand: the check's cap is no factor of the floor; the group
    // reads as the result windows read such a factor, and carries no mark.
    const auto nessuna = RigaSenzaDomanda();
    if (conCasella) {
        l->addWidget(new QLabel("F.S."), riga, 0);
        auto* casella = new QLabel(senzaDomanda ? Q(nessuna.Valore) : Q(TestoFattoreSicurezza(fs)));
        casella->setObjectName("valore");
        casella->setAlignment(Qt::AlignRight);
        casella->setFrameShape(QFrame::StyledPanel);
        casella->setStyleSheet("QLabel { font-weight: bold; }");
        if (senzaDomanda)
            casella->setToolTip(Q(nessuna.Messaggio));
        l->addWidget(casella, riga, 1);
        ++riga;
    }
    if (senzaDomanda && nessuna.Esito == checks::EsitoRigaSemplice)
        return;
    // The group's outcome as a thin bar along its bottom edge.
    auto* barra = new QFrame;
    barra->setObjectName("barra");
    barra->setFixedHeight(5);
    barra->setAutoFillBackground(true);
    barra->setStyleSheet(QString("QFrame { background: %1; }").arg(ColoreEsito(fs).name()));
    barra->setToolTip(FattoreVerificato(fs) ? "Verificato" : "Non verificato");
    l->addWidget(barra, riga, 0, 1, colonne);
}

void TFpdl_Verifiche::MostraRisultati(int asta, int j)
{
    while (auto* it = grigliaGruppi_->takeAt(0)) {
        delete it->widget();
        delete it;
    }
    RichEdit1->clear();
    RES->clear();
    if (locClass == nullptr)
        return;
    const auto r = RisultatiPunto(*locClass, d_ou, asta, j);
    PageControl2->setTabVisible(0, !r.LegnoCls);
    PageControl2->setTabVisible(1, r.LegnoCls);
    if (r.LegnoCls) {
        ScriviVerificaLegnoCls(r.Testo);
        PageControl2->setCurrentIndex(1);
        return;
    }
    PageControl2->setCurrentIndex(0);
    int pos = 0;
    for (const auto& gr : r.Gruppi) {
        auto* box = new QGroupBox(Q(gr.Titolo));
        auto* l = new QGridLayout(box);
        int riga = 0;
        if (!gr.Colonne.empty()) {
            for (std::size_t c = 0; c < gr.Colonne.size(); ++c) {
                auto* h = new QLabel(Q(gr.Colonne[c]));
                h->setAlignment(Qt::AlignRight);
                l->addWidget(h, riga, static_cast<int>(c) + 1);
            }
            ++riga;
        }
        for (const auto& rr : gr.Righe) {
            l->addWidget(new QLabel(Q(rr.Voce)), riga, 0);
            for (std::size_t c = 0; c < rr.Valori.size(); ++c) {
                auto* val = new QLabel(Q(rr.Valori[c]));
                // A column whose check met no demand: its factor cell as
                // the result windows show one.
                if (rr.Valori[c].empty() && c < gr.ColonneSenzaDomanda.size() && gr.ColonneSenzaDomanda[c]) {
                    const auto nessuna = RigaSenzaDomanda();
                    val->setText(Q(nessuna.Valore));
                    val->setToolTip(Q(nessuna.Messaggio));
                }
                val->setObjectName("valore");
                val->setAlignment(Qt::AlignRight);
                val->setFrameShape(QFrame::StyledPanel);
                // Wide enough for its text ("Non sollecitato" too).
                val->setMinimumWidth(std::max(70, val->fontMetrics().horizontalAdvance(val->text()) + 10));
                l->addWidget(val, riga, static_cast<int>(c) + 1);
            }
            ++riga;
        }
        if (gr.ConFattore)
            MostraCoeffSicurezza(l, riga, std::max<int>(2, static_cast<int>(gr.Colonne.size()) + 1),
                                 gr.Colonne.empty(), gr.Fs, gr.SenzaDomanda);
        grigliaGruppi_->addWidget(box, pos / 3, pos % 3, Qt::AlignTop);
        ++pos;
    }
    grigliaGruppi_->setRowStretch(pos / 3 + 1, 1);
    RichEdit1->setTextColor(r.Colore == TColoreMessaggi::Rosso   ? QColor(Qt::red)
                            : r.Colore == TColoreMessaggi::Verde ? QColor(Qt::darkGreen)
                                                                 : QColor(Qt::gray));
    for (const auto& m : r.Messaggi)
        RichEdit1->append(Q(m));
}

void TFpdl_Verifiche::InputGr2Paint()
{
    didascaliaSezione_.clear();
    // A one-phase steel deck: its sheet alone carries the floor, shown as
    // its bending at the selected point takes it (the sign of the point's
    // moment; sagging where the check left none).
    if (locClass != nullptr && locClass->TySolaio() != 0 && TipoLamieraGrecata(locClass->CodiceTipoSolaio())) {
        const auto g = GeometriaNervaturaPerTipo(locClass->Solaio());
        const double fy = locClass->MatSteel().fyk();
        bool positivo = true;
        const int j = sezid - 1;
        if (elemId >= 0 && static_cast<std::size_t>(elemId) < d_ou.ResistFase1.size() && j >= 0 &&
            static_cast<std::size_t>(j) < d_ou.ResistFase1[static_cast<std::size_t>(elemId)].size())
            positivo = !(d_ou.ResistFase1[static_cast<std::size_t>(elemId)][static_cast<std::size_t>(j)].Msd < 0);
        const auto e = SezioneEfficaceLamiera(g, g.SpessoreLamiera, fy, positivo);
        if (e.Ieff > 0) {
            didascaliaSezione_ = QString("Lamiera: sezione efficace a momento %1").arg(positivo ? "positivo" : "negativo");
            InputGr2->setPixmap(QPixmap::fromImage(
                ImmagineLamieraEfficace(g, e, positivo, didascaliaSezione_, 360, 150)));
            sezioneDisegnata_ = true;
            return;
        }
    }
    // The section at the selected point: a precast-panel floor with the
    // blocks its shear check left there; a one-phase floor as its sheet
    // draws it (a deck whose sheet lacks its geometry or steel too).
    kestra::TDXFReaderD_vd doc;
    if (locClass == nullptr || !DisegnaSezioneTrasversale(doc, *locClass, &d_ou, elemId, sezid - 1)) {
        InputGr2->setPixmap({});
        InputGr2->setText("Sezione non disegnata per questo tipo di solaio.");
        sezioneDisegnata_ = false;
        return;
    }
    vantor::RasterizzatoreQt r;
    RasterizzaFigura(doc.Disegno(), r, 360, 150);
    InputGr2->setPixmap(QPixmap::fromImage(vantor::ImmagineDaBitmap(r.Termina())));
    sezioneDisegnata_ = true;
}

void TFpdl_Verifiche::Seleziona(int asta, int sezione)
{
    if (locClass == nullptr || asta < 0 || asta + 1 >= locClass->NumNodi() || sezione < 1 || sezione > 9)
        return;
    elemId = asta;
    sezid = sezione;
    AggiornaTitoloTratto();
    MostraRisultati(elemId, sezid - 1);
    InputGr2Paint();
    InputGr1->update();
}

void TFpdl_Verifiche::SelezionaPunto(float x, float y)
{
    if (locClass == nullptr)
        return;
    int a = -1, t = -1;
    locClass->RicercaTratto(x, y, a, t);
    // A click on no stretch keeps the selection shown.
    Seleziona(a, t);
}

void TFpdl_Verifiche::AggiornaTitoloTratto()
{
    if (sezid >= 1 && sezid <= 9)
        StaticText2->setText(QString("Campata %1 - tratto N.%2 di 9").arg(elemId + 1).arg(sezid));
}

QString TFpdl_Verifiche::Titolo() const { return StaticText2->text(); }
QPixmap TFpdl_Verifiche::ImmagineSezione() const { return InputGr2->pixmap(); }
QPixmap TFpdl_Verifiche::SchizzoTipo() const { return schizzo_->pixmap(); }
QString TFpdl_Verifiche::TestoMessaggi() const { return RichEdit1->toPlainText(); }
QString TFpdl_Verifiche::TestoLegnoCls() const { return RES->toPlainText(); }
bool TFpdl_Verifiche::SchedaVerificheVisibile() const { return PageControl2->isTabVisible(0); }
bool TFpdl_Verifiche::SchedaLegnoClsVisibile() const { return PageControl2->isTabVisible(1); }
bool TFpdl_Verifiche::PulsantiEsterniVisibili() const
{
    return !BitBtn3->isHidden() && !btnDxf->isHidden() && !btnRelazione->isHidden();
}

QStringList TFpdl_Verifiche::TitoliGruppi() const
{
    QStringList t;
    for (int i = 0; i < grigliaGruppi_->count(); ++i)
        if (auto* b = qobject_cast<QGroupBox*>(grigliaGruppi_->itemAt(i)->widget()))
            t << b->title();
    return t;
}

QStringList TFpdl_Verifiche::RigheGruppo(const QString& titolo) const
{
    QStringList righe;
    for (int i = 0; i < grigliaGruppi_->count(); ++i) {
        auto* b = qobject_cast<QGroupBox*>(grigliaGruppi_->itemAt(i)->widget());
        if (b == nullptr || b->title() != titolo)
            continue;
        auto* l = qobject_cast<QGridLayout*>(b->layout());
        for (int r = 0; r < l->rowCount(); ++r) {
            QStringList celle;
            for (int c = 0; c < l->columnCount(); ++c)
                if (auto* it = l->itemAtPosition(r, c))
                    if (auto* lab = qobject_cast<QLabel*>(it->widget()))
                        celle << lab->text();
            if (!celle.isEmpty())
                righe << celle.front() + ": " + QStringList(celle.mid(1)).join(" | ");
        }
        auto* barra = b->findChild<QFrame*>("barra");
        if (barra != nullptr)
            righe << "barra: " + barra->toolTip();
    }
    return righe;
}

bool TFpdl_Verifiche::EsportaPendrel(const std::filesystem::path& archivio, QString& errore)
{
    std::string e;
    const bool ok = locClass != nullptr && EsportaArchivioPendrel(*locClass, archivio, e);
    errore = Q(e);
    return ok;
}

bool TFpdl_Verifiche::ScriviRelazione(const std::filesystem::path& rtf, QString& errore)
{
    std::string e;
    const bool ok = locClass != nullptr && ScriviRelazioneRidottaSolaio(*locClass, d_ou, rtf, e);
    errore = Q(e);
    return ok;
}

void TFpdl_Verifiche::BitBtn3Click()
{
    QString nome = QFileDialog::getSaveFileName(this, "ESPORTA Pendrel", "Nuovo.PDL", "Archivio Pendrel [*.PDL] (*.PDL)");
    if (nome.isEmpty())
        return;
    if (!nome.endsWith(".PDL", Qt::CaseInsensitive))
        nome += ".PDL";
    QString errore;
    if (!EsportaPendrel(nome.toStdString(), errore))
        QMessageBox::warning(this, "ESPORTA Pendrel", errore);
}

void TFpdl_Verifiche::btnDxfClick()
{
    if (locClass == nullptr)
        return;
    TFPDL_DxFVD v(this);
    v.Showmodal(*locClass, d_ou);
}

void TFpdl_Verifiche::btnRelazioneClick()
{
    QString nome = QFileDialog::getSaveFileName(this, "Relazione di Calcolo", "Relazione.RTF", "Documento RTF (*.RTF)");
    if (nome.isEmpty())
        return;
    if (!nome.endsWith(".RTF", Qt::CaseInsensitive))
        nome += ".RTF";
    QString errore;
    if (!ScriviRelazione(nome.toStdString(), errore)) {
        QMessageBox::warning(this, "Relazione di Calcolo", errore);
        return;
    }
    vantor::EsegueEditor(nome.toStdString(), false);
}

} // namespace pendrel
