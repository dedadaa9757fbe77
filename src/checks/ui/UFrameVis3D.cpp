/*
 * Keeps a 3D panel showing either the input model or a solver scene, and passes picks on it to the
 * host. Stato, the host's pointers and callbacks are the input, and Ridisegna turns them into a
 * scene for Panel3D1. RidisegnaDifferito limits how often that happens during a run, with a timer
 * paced by the time the last picture took. The first scene shown after Attiva3D sets the camera,
 * and later ones leave it where the user put it, so the host must set its pointers and Stato
 * before calling Attiva3D.
 */
#include "checks/ui/UFrameVis3D.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QPainter>
#include <QToolButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "checks/ui/UFormVisualizzatoreVerifiche.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;

TFrameVis3D::TFrameVis3D(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameVis3D1"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Panel3D1 = new TPannelloVisVer(this);
    Panel3D1->setObjectName(QStringLiteral("Panel3D1"));
    Panel3D1->setToolTip(QStringLiteral("Serve per intercettare quando si ferma il mouse"));
    l->addWidget(Panel3D1);
    // An identifier of zero or less means that nothing was hit and is dropped, as is every pick
    // while the host has no handler; UltimoIdSelezionato then keeps its old value.
    Panel3D1->Selezione = [this](int32_t id) {
        if (!FOnEventSelezione || id <= 0)
            return;
        // Stored before either handler call, so the host can already read the identifier of this
        // very pick from inside its handler.
        UltimoIdSelezionato = id;
        if (Stato.VisSef) {
            // The solver's elements and the hinges carry the frame's ranges.
            TTipoElemVisRisultati t{};
            int32_t num = 0;
            DecodificaSelezioneVis3D(id, t, num);
            FOnEventSelezione(t, num);
            return;
        }
        TVisVerSelElem f;
        int32_t num = 0;
        DecodificaNumElem(id, f, num);
        // The viewer's family serves as an index into TipoElemVisualizza, which gives the result
        // kind the host expects. The number goes through unchanged.
        FOnEventSelezione(static_cast<TTipoElemVisRisultati>(TipoElemVisualizza[static_cast<std::size_t>(f)]), num);
    };
    Panel3D1->TerminaFunzioneOperativa = [this](bool& termina) { Panel3D1TerminaFunzioneOperativa(termina); };
    Panel3D1->MouseEntrato = [this] { Panel3D1MouseEnter(); };
    Panel3D1->Sovrapposizione = [this](QPainter& p, int, int) { Panel3D1PaintHUD(p); };
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] { Ridisegna(); });
}

void TFrameVis3D::Attiva3D()
{
    Stato.fColoreDefault = ColoreDefaultVis3D;
    Stato.fColoreEleNonUsato = ColoreEleNonUsatoVis3D;
    // Makes the next scene that is really shown reset the camera to the axonometric view. A redraw
    // that leaves early does not use the flag up.
    primo_ = true;
    Ridisegna();
}

void TFrameVis3D::Disattiva3D()
{
    Stato.Disattiva();
    Ridisegna();
}

void TFrameVis3D::Panel3D1PaintHUD(QPainter& p) const
{
    // The stage legend as the panel's heads-up items, over the view on the
    // screen, laid anew before each repaint.
    Panel3D1->CancellaHud();
    QFont f = p.font();
    f.setPixelSize(10);
    for (const auto& v : LegendaStadiVis3D(Stato)) {
        Panel3D1->DisegnaHudPoligono(QPolygonF(QRectF(v.X, v.Y, v.Larghezza, v.Altezza)), QColor::fromRgba(v.Colore));
        Panel3D1->DisegnaHudTesto2D(QPointF(v.XTesto, v.YTesto), QString::fromStdString(v.Testo), Qt::black, f);
    }
}

int32_t TFrameVis3D::ElementoIn(double x, double y) const { return Panel3D1->ElementoIn(x, y); }

void TFrameVis3D::VisualizzaComandi()
{
    // The strip is built once, with the buttons that Stato calls for at that moment. Changing
    // VisSef or VisDatiNL afterwards neither adds nor removes a button, so both must be set before
    // the first call.
    if (p3d_panel)
        return;
    constexpr int lato = 26;   // a button's side
    p3d_panel = new QFrame(this);
    p3d_panel->setObjectName(QStringLiteral("p3d_panel"));
    p3d_panel->setFixedHeight(30);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, p3d_panel);
    // Places a button at x and moves x on by one side, so the caller's x ends as the total width
    // of the row: eight navigation buttons give 8 * 26 = 208.
    auto bottone = [](QFrame* f, int& x, const QString& testo, const QString& suggerimento, bool commuta = false) {
        auto* b = new QToolButton(f);
        b->setText(testo);
        b->setToolTip(suggerimento);
        b->setCheckable(commuta);
        b->setGeometry(x, 0, lato, lato);
        x += lato;
        return b;
    };
    p3d_comandi = new QFrame(p3d_panel);
    p3d_comandi->setObjectName(QStringLiteral("p3d_comandi"));
    int x = 0;
    // Camera buttons change the view alone, so a repaint is enough and the scene is not built
    // again. The operation is captured by copy because the button uses it long after this call.
    auto camera = [this](QToolButton* b, std::function<void(corlin::TCameraPlot&)> op) {
        connect(b, &QToolButton::clicked, this, [this, op] {
            op(Panel3D1->Camera);
            Panel3D1->update();
        });
    };
    camera(bottone(p3d_comandi, x, QStringLiteral("+"), QStringLiteral("Zoom avanti")),
           [](corlin::TCameraPlot& c) { ZoomVisVer(c, 1.25); });
    camera(bottone(p3d_comandi, x, QStringLiteral("\u2212"), QStringLiteral("Zoom indietro")),
           [](corlin::TCameraPlot& c) { ZoomVisVer(c, 0.8); });
    camera(bottone(p3d_comandi, x, QStringLiteral("[ ]"), QStringLiteral("Adatta alla finestra")),
           [](corlin::TCameraPlot& c) { AdattaVisVer(c); });
    camera(bottone(p3d_comandi, x, QStringLiteral("\u21b6"), QStringLiteral("Ruota a sinistra")),
           [](corlin::TCameraPlot& c) { RuotaVisVer(c, -15, 0); });
    camera(bottone(p3d_comandi, x, QStringLiteral("\u21b7"), QStringLiteral("Ruota a destra")),
           [](corlin::TCameraPlot& c) { RuotaVisVer(c, 15, 0); });
    camera(bottone(p3d_comandi, x, QStringLiteral("\u2191"), QStringLiteral("Ruota verso l'alto")),
           [](corlin::TCameraPlot& c) { RuotaVisVer(c, 0, 15); });
    camera(bottone(p3d_comandi, x, QStringLiteral("\u2193"), QStringLiteral("Ruota verso il basso")),
           [](corlin::TCameraPlot& c) { RuotaVisVer(c, 0, -15); });
    camera(bottone(p3d_comandi, x, QStringLiteral("3D"), QStringLiteral("Vista 3D")),
           [](corlin::TCameraPlot& c) { VistaDaAssiVisVer(c, TVistaAssiVisVer::Assonometrica); });
    p3d_comandi->setGeometry(5, 2, x, lato);

    p3d_opzioni = new QFrame(p3d_panel);
    p3d_opzioni->setObjectName(QStringLiteral("p3d_opzioni"));
    // The panel's settings are the host's: the first button is kept
    // hidden and the others close up over it.
    x = 0;
    auto* impostazioni = bottone(p3d_opzioni, x, QStringLiteral("..."), QStringLiteral("Impostazioni"));
    impostazioni->setVisible(false);
    x = 0;
    // Solid members belong to the input model's view, not to the solver's.
    if (!Stato.VisSef) {
        auto* solido = bottone(p3d_opzioni, x, QStringLiteral("S"), QStringLiteral("Visione solida"), true);
        solido->setObjectName(QStringLiteral("BtVisioneSolida"));
        // The initial state is set before the signal is connected, so building the strip does not
        // start a redraw.
        solido->setChecked(Stato.VisSolid);
        connect(solido, &QToolButton::toggled, this, [this](bool b) {
            Stato.VisSolid = b;
            Ridisegna();
        });
    }
    if (Stato.VisDatiNL) {
        auto* croce = bottone(p3d_opzioni, x, QStringLiteral("\u2295"), QStringLiteral("Croce nelle cerniere"), true);
        croce->setObjectName(QStringLiteral("BtCroce"));
        croce->setChecked(VisCroce);
        connect(croce, &QToolButton::toggled, this, [this](bool b) {
            VisCroce = b;
            if (OnOpzioniCambiate)
                OnOpzioniCambiate();
            else
                Ridisegna();
        });
    }
    auto* prospettiva = bottone(p3d_opzioni, x, QStringLiteral("P"), QStringLiteral("Prospettiva"), true);
    prospettiva->setObjectName(QStringLiteral("BtProspettiva"));
    prospettiva->setChecked(!Panel3D1->Camera.Ortografica);
    connect(prospettiva, &QToolButton::toggled, this, [this](bool b) {
        Panel3D1->Camera.Ortografica = !b;
        Panel3D1->update();
    });
    // With 208 px of navigation from x = 5, right() is 212, and the options start at 212 + 1 + 5 =
    // 218, which leaves the 5 px gap.
    p3d_opzioni->setGeometry(p3d_comandi->geometry().right() + 1 + 5, 2, x, lato);
}

// While a redraw is pending, further calls are absorbed and do not push it back, so a steady
// stream of results cannot starve the picture. With 100 ms of building and 400 ms of painting the
// wait is 4 * 500 = 2000 ms; with 20 ms in all, the 150 ms default wins over 80.
void TFrameVis3D::RidisegnaDifferito(int ms)
{
    // On a large building a picture takes a good part of a second: the run
    // waits for it at most a fifth of the time. The picture is the scene
    // built and then painted, and the painting (every member's lines and
    // faces) takes several times the building: both are counted.
    if (!timer_->isActive())
        timer_->start(std::max(ms, static_cast<int>(4 * (ultimoMs_ + Panel3D1->UltimoDisegnoMs()))));
}

void TFrameVis3D::Ridisegna()
{
    // A pending deferred redraw is dropped, since this one already shows everything it would have
    // shown.
    timer_->stop();
    if (!InputMovra && !(Stato.VisSef && (SefInput || ScenaNonLineare)))
        return;
    QElapsedTimer orologio;
    orologio.start();
    // The destructor writes the elapsed time on every way out from here on, the early returns
    // included, so RidisegnaDifferito has the cost of the latest attempt.
    struct TMisura {
        QElapsedTimer& o;
        double& ms;
        ~TMisura() { ms = static_cast<double>(o.nsecsElapsed()) / 1e6; }
    } misura{orologio, ultimoMs_};
    if (Stato.VisSef && (SefInput || (Stato.VisDatiNL && ScenaNonLineare))) {
        TScenaVisVer sv;
        if (Stato.VisDatiNL && ScenaNonLineare) {
            sv = ScenaNonLineare();
            // The identifier lists must run parallel to the segments and polygons. Where the host
            // gave fewer, the rest become 0, which the Selezione handler ignores: those items are
            // drawn but cannot be picked.
            sv.IdSegmenti.resize(sv.Scena.Segmenti.size(), 0);
            sv.IdPoligoni.resize(sv.Scena.Poligoni.size(), 0);
            sv.Chiuse.resize(sv.Scena.Poligoni.size(), 0);
        } else {
            sv = ScenaMeshSefVis3D(*SefInput, Stato);
        }
        Panel3D1->DisegnoPlot = Stato.VisDatiNL && ScenaNonLineare;
        Panel3D1->ScenaVisVer = std::move(sv);
        Panel3D1->ImpostaScena(Panel3D1->ScenaVisVer.Scena);
        if (primo_) {
            VistaDaAssiVisVer(Panel3D1->Camera, TVistaAssiVisVer::Assonometrica);
            primo_ = false;
        }
        Panel3D1->update();
        return;
    }
    Panel3D1->DisegnoPlot = false;
    TOpzioniScalaVisVer o;
    o.Spuntate.fill(true);
    TOpzioniDisegnoVisVer d;
    d.Solida = Stato.VisSolid;
    d.Sezioni = Stato.VisSolid;
    d.Rinforzi = false;
    // No record is read for the picture: the run is rewriting them (the
    // joints' boxes come as the run wrote them).
    static const TControlliRecordVisVer senzaRecord;
    d.Controlli = &senzaRecord;
    d.Giunti = &GiuntiCorsa;
    d.NumeriGlobali = Stato.fTipoIndVer == TTipoIndVer::TTipoIndVer_InputGlob;
    d.ColoreElemento = [this](TVisVerSelElem f, int32_t num) { return Stato.ColoreElemento(f, num); };
    // The lists name elements by the model's numbering (storey and local
    // number, or global number): the scene hands over each element's.
    const std::vector<int32_t> fili =
        Stato.NumTel >= 1 && Stato.NumTel <= InputMovra->Telai.numElems() ? InputMovra->Telai.getFili(Stato.NumTel)
                                                                           : std::vector<int32_t>{};
    // The frame's fixed lines are captured by reference, so the options must not be used after
    // this function ends.
    d.EvidenziatoScena = [this, &fili](const TElementoScenaVisVer& e) { return Stato.Selezionato(e, fili); };
    d.ColoreScena = [this](const TElementoScenaVisVer& e, vantor::TColor& c) { return Stato.ColoreScena(e, c); };
    d.Nascoste = Stato.FamiglieNascoste();
    for (const auto& v : TabellaVisioneVis3D())
        if (v.Nome == "Tamponamento") {
            // Only the infill entry is looked up here, to learn whether panels are drawn opaque;
            // its visibility and colour are not used.
            bool visibile = true, trasparente = true;
            vantor::TColor colore = 0;
            Panel3D1XPropDefault(v, visibile, trasparente, colore);
            d.TamponamentiOpachi = !trasparente;
        }
    TDatiVer dati;
    TScalaColoriVisVer sc;
    try {
        Panel3D1->ScenaVisVer = CreaScenaVisVer(*InputMovra, Base, Vis_Esito_Verifiche, dati, sc, o, d);
    } catch (const std::exception&) {
        // Records being rewritten by the run: the picture waits for the
        // next element.
        return;
    }
    TIngombroVisVer ing;
    IngombroModelloVisVer(*InputMovra, ing);
    auto& s = Panel3D1->ScenaVisVer.Scena;
    // The bounds are widened to the whole model, so a picture with few elements is still framed as
    // the building. Drawn bounds of 2 to 5 in a model of 0 to 10 become 0 to 10; with nothing
    // drawn, the model's bounds replace the scene's outright.
    if (!ing.Vuoto()) {
        const bool vuota = s.Segmenti.empty() && s.Poligoni.empty();
        const corlin::TPunto3 a{ing.MinIngX, ing.MinIngY, ing.MinIngZ}, b{ing.MaxIngX, ing.MaxIngY, ing.MaxIngZ};
        for (std::size_t k = 0; k < 3; ++k) {
            s.Minimo[k] = vuota ? a[k] : std::min(s.Minimo[k], a[k]);
            s.Massimo[k] = vuota ? b[k] : std::max(s.Massimo[k], b[k]);
        }
    }
    // The scene is handed over after its bounds are widened and before the camera is placed.
    Panel3D1->ImpostaScena(s);
    if (primo_) {
        VistaDaAssiVisVer(Panel3D1->Camera, TVistaAssiVisVer::Assonometrica);
        primo_ = false;
    }
    Panel3D1->update();
}
