#pragma once
// The 3D view that the check window embeds: the model drawn as the
// check-results viewer draws it, each element in the colour of the outcome
// its check gave in the run in hand (grey until then: never the colour of a
// pass), a storey, a frame or a list of elements highlighted, and a pick
// passed to the host as an element-result kind and number.
#include <QWidget>

class QFrame;
class QPainter;
#include <functional>
#include <string>

#include "checks/view/UFrameVis3D.h"

namespace checks {
class TPannelloVisVer;
}
namespace nubrel {
class TInputMovra;
}

class TFrameVis3D : public QWidget {
    Q_OBJECT
public:
    explicit TFrameVis3D(QWidget* parent = nullptr);

    checks::TPannelloVisVer* Panel3D1 = nullptr;
    checks::TStatoVis3D Stato;
    // Set by the host before `Attiva3D`.
    const nubrel::TInputMovra* InputMovra = nullptr;
    std::string Base;   // working base name of the result files
    // The joints as the host's run writes them, by record index from 0:
    // drawn while the run leaves no record to read.
    std::vector<checks::TGiuntoScenaVisVer> GiuntiCorsa;
    // The solver input, for the mesh view (Stato.VisSef), and the host's
    // scene of the non-linear results (with Stato.VisDatiNL: the
    // pushover's own deformed shape at its step).
    const corlin::TSefInput* SefInput = nullptr;
    std::function<checks::TScenaVisVer()> ScenaNonLineare;

    // The host's handler of a pick. In the solver and non-linear views an
    // identifier is read by the frame's ranges (DecodificaSelezioneVis3D),
    // in the model view by the viewer's; the identifier itself is kept in
    // UltimoIdSelezionato for a host that tells its items apart by it (a
    // hinge sphere from the member it sits on).
    checks::TEventSelezione FOnEventSelezione;
    int32_t UltimoIdSelezionato = 0;
    // The host's handler of the panel's end-of-operation request (Escape),
    // and of the mouse entering the view.
    std::function<void(bool& TerminaInput)> FOnEventTerminaFunzioneOperativa;
    std::function<void()> OnMouseEnter;
    void Panel3D1TerminaFunzioneOperativa(bool& TerminaInput)
    {
        if (FOnEventTerminaFunzioneOperativa)
            FOnEventTerminaFunzioneOperativa(TerminaInput);
    }
    void Panel3D1MouseEnter()
    {
        if (OnMouseEnter)
            OnMouseEnter();
    }

    // The stage legend over the non-linear view (LegendaStadiVis3D).
    void Panel3D1PaintHUD(QPainter& p) const;

    // The default colours, the model framed in the axonometric view.
    void Attiva3D();
    // The highlighting dropped, redrawn.
    void Disattiva3D();
    // The scene built again from the model and the outcomes, and shown.
    void Ridisegna();
    // Redraws after `ms` milliseconds, or four times the last redraw's time
    // when longer (the run calls it after every element); the calls
    // meanwhile are drawn with it.
    void RidisegnaDifferito(int ms = 150);

    void AzzeraRisultatiVerifiche() { Stato.AzzeraRisultatiVerifiche(Base); }
    void CancellaRisultatiVerifiche() { Stato.CancellaRisultatiVerifiche(); }
    void AssegnaRisultatoVerifica(checks::TTipoElemVisRisultati t, int32_t num, checkdata::TEsitoVerifica r)
    {
        Stato.AssegnaRisultatoVerifica(t, num, r);
    }
    void Selez_Telaio(int nTel) { Stato.Selez_Telaio(nTel); }
    void Selez_Elementi(int piano, const checks::TDefElemsSelez& e = {}) { Stato.Selez_Elementi(piano, e); }

    // The element under pixel (x, y), as the viewer's pick identifier.
    int32_t ElementoIn(double x, double y) const;

    // The default display of an entry of the view's display table (infill
    // panels never translucent).
    void Panel3D1XPropDefault(const checks::TVoceVisioneVis3D& voce, bool& Visibile, bool& Trasparente,
                              vantor::TColor& Colore) const
    {
        checks::XPropDefaultVis3D(voce, Visibile, Trasparente, Colore);
    }
    // The same by table and entry of the panel's display tables; false for
    // an entry they do not hold.
    bool Panel3D1XPropDefault(int NumTabella, int NumXProp, bool& Visibile, bool& Trasparente,
                              vantor::TColor& Colore) const
    {
        return checks::XPropDefaultVis3D(NumTabella, NumXProp, Visibile, Trasparente, Colore);
    }

    // The command strip over the view (built once): the navigation buttons
    // (zoom, fit, turns) from 5 px in, then, 5 px on, the options (solid
    // members with their sections, perspective); the options' first
    // button, the panel's own settings, is not offered here.
    void VisualizzaComandi();
    // Non-linear view: three lines through each hinge sphere (the circled
    // plus on the strip); the host that draws the scene draws it again.
    bool VisCroce = false;
    std::function<void()> OnOpzioniCambiate;
    QFrame* p3d_panel = nullptr;     // the strip, 30 px high, at the top
    QFrame* p3d_comandi = nullptr;   // navigation
    QFrame* p3d_opzioni = nullptr;   // options

private:
    bool primo_ = true;
    double ultimoMs_ = 0;   // the last scene built, milliseconds
    class QTimer* timer_ = nullptr;
};
