#include "checks/ui/UFrameVis3D.h"

#include <QElapsedTimer>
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
    Panel3D1->Selezione = [this](int32_t id) {
        if (!FOnEventSelezione || id <= 0)
            return;
        TVisVerSelElem f;
        int32_t num = 0;
        DecodificaNumElem(id, f, num);
        FOnEventSelezione(static_cast<TTipoElemVisRisultati>(TipoElemVisualizza[static_cast<std::size_t>(f)]), num);
    };
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] { Ridisegna(); });
}

void TFrameVis3D::Attiva3D()
{
    Stato.fColoreDefault = ColoreDefaultVis3D;
    Stato.fColoreEleNonUsato = ColoreEleNonUsatoVis3D;
    primo_ = true;
    Ridisegna();
}

void TFrameVis3D::Disattiva3D()
{
    Stato.Disattiva();
    Ridisegna();
}

int32_t TFrameVis3D::ElementoIn(double x, double y) const { return Panel3D1->ElementoIn(x, y); }

void TFrameVis3D::RidisegnaDifferito(int ms)
{
    // On a large building a picture takes a good part of a second: the run
    // waits for it at most a fifth of the time.
    if (!timer_->isActive())
        timer_->start(std::max(ms, static_cast<int>(4 * ultimoMs_)));
}

void TFrameVis3D::Ridisegna()
{
    timer_->stop();
    if (!InputMovra)
        return;
    QElapsedTimer orologio;
    orologio.start();
    struct TMisura {
        QElapsedTimer& o;
        double& ms;
        ~TMisura() { ms = static_cast<double>(o.nsecsElapsed()) / 1e6; }
    } misura{orologio, ultimoMs_};
    TOpzioniScalaVisVer o;
    o.Spuntate.fill(true);
    TOpzioniDisegnoVisVer d;
    d.Solida = Stato.VisSolid;
    d.Sezioni = Stato.VisSolid;
    d.Rinforzi = false;
    // No record is read for the picture: the run is rewriting them (the
    // joints' boxes wait for the viewer).
    static const TControlliRecordVisVer senzaRecord;
    d.Controlli = &senzaRecord;
    d.NumeriGlobali = Stato.fTipoIndVer == TTipoIndVer::TTipoIndVer_InputGlob;
    d.ColoreElemento = [this](TVisVerSelElem f, int32_t num) { return Stato.ColoreElemento(f, num); };
    d.Evidenziato = [this](TVisVerSelElem f, int32_t num) {
        const auto t = static_cast<TTipoElemVisRisultati>(TipoElemVisualizza[static_cast<std::size_t>(f)]);
        const auto& l = Stato.Selezionati[static_cast<std::size_t>(t)];
        return std::find(l.begin(), l.end(), num) != l.end();
    };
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
    if (!ing.Vuoto()) {
        const bool vuota = s.Segmenti.empty() && s.Poligoni.empty();
        const corlin::TPunto3 a{ing.MinIngX, ing.MinIngY, ing.MinIngZ}, b{ing.MaxIngX, ing.MaxIngY, ing.MaxIngZ};
        for (std::size_t k = 0; k < 3; ++k) {
            s.Minimo[k] = vuota ? a[k] : std::min(s.Minimo[k], a[k]);
            s.Massimo[k] = vuota ? b[k] : std::max(s.Massimo[k], b[k]);
        }
    }
    Panel3D1->ImpostaScena(s);
    if (primo_) {
        VistaDaAssiVisVer(Panel3D1->Camera, TVistaAssiVisVer::Assonometrica);
        primo_ = false;
    }
    Panel3D1->update();
}
