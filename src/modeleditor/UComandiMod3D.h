#pragma once
// The two tool bars of the 3D frame-model editor without their widgets: the
// element-kind buttons, the command buttons, their hints, which commands
// each kind allows, and what a command sets up (the kinds a pick accepts,
// the prompt, the 3D panel's operating function). The window shows the
// buttons; the state machine here decides.
#include <optional>
#include <string>
#include <vector>

#include "modeleditor/ModTel3D_DefTipi.h"

namespace nubrel {
class TInputMovra;
}

namespace modeleditor {

// Every button of the two bars: the element-kind bar first (in its order),
// then the command bar and its view buttons.
enum class TBottoneMod3D : uint8_t {
    // element-kind bar
    TB_Tipologie, TB_Nodi, TB_PuntoControllo, TB_Aste, TB_Mensole, TB_Controventi, TB_Arcarecci, TB_VincEst,
    TB_Molle, TB_Master, TB_PianiReali, TB_CarichiCon, TB_Coppie, TB_MasseNodali, TB_AllineaQuote, TB_VincInt,
    TB_CarichiRipAste, TB_Pretens, TB_Ferri, TB_FrpCls, TB_Acciaio, TB_CAM, TB_FrpMur, TB_CarichiRipPiastre,
    TB_Filtro, TB_Distanza, TB_Vis3D,
    // command bar: the group of the commands
    TB_Introduci, TB_Cancella, TB_Modifica, TB_CopiaProprieta, TB_Introduci_Mul, TB_Cancella_Mul, TB_Modifica_Mul,
    TB_CopiaProprieta_Mul, TB_SpezzaAstaMultiplo, TB_FondiPianiReali, TB_CaricoDaArea, TB_Allinea, TB_Disallinea,
    TB_VisRisultati,
    // plain buttons and view toggles
    TB_CancellaCerniereArc, TB_InserisciCerniereArc, TB_Undo, TB_Redo, TB_Visione_Solida, TB_Visualizza_Nodi,
    TB_Visualizza_NoNum, TB_Nascondi_NonUsati, TB_Visualizza_NumLocale, TB_Visualizza_NumSEF, TB_SRLocale,
    TB_NascondiMuri, TB_NascondiSolaiPlatee,
};
inline constexpr int NumBottoniMod3D = static_cast<int>(TBottoneMod3D::TB_NascondiSolaiPlatee) + 1;
inline constexpr TBottoneMod3D PrimoComandoMod3D = TBottoneMod3D::TB_Introduci;

// The buttons of the element-kind bar in their order (TB_Vis3D last), and
// those of the command bar.
const std::vector<TBottoneMod3D>& BottoniBarraTipi();
const std::vector<TBottoneMod3D>& BottoniBarraComandi();
bool eBottoneTipo(TBottoneMod3D b);
// The commands' group (one down at a time): TB_Introduci .. TB_VisRisultati.
bool eComandoDelGruppo(TBottoneMod3D b);

// Hint of a button (`masterOPianiReali`: the master/slave or real-floor kind
// is active, which renames "Cancella multiplo").
std::string HintBottone(TBottoneMod3D b, bool masterOPianiReali = false);
// Help context of a kind button, -1 when it leaves the window's as it was.
int ContestoAiutoTipo(TBottoneMod3D b);
// Name of the button as the code calls it ("TB_Nodi").
std::string NomeBottone(TBottoneMod3D b);

// An operating function of the 3D panel: 0 idle (single pick with the
// selection mode on), 1 single pick, 2 window selection, 3 point input with
// `a` points at most.
struct TFunzioneOperativa {
    int funzione = 0, a = 0, b = 1;
    bool operator==(const TFunzioneOperativa&) const = default;
};

// What a command sets up for the active kind.
struct TImpostazioneComando {
    TSetTipoElemMod3d Cerca;
    std::string Prompt;
    // Absent: the function set when the kind was chosen stays.
    std::optional<TFunzioneOperativa> Funzione;
    // The kinds come from the restraints or 2-D loads frame.
    bool CercaDaInterfaccia = false;
};

// "Molle" for springs, "masse" for masses (inside prompts).
std::string descrMolleMasse(bool molle);

// Whether command `c` is enabled while kind `k` is down.
bool ComandoAbilitato(TBottoneMod3D c, TBottoneMod3D k);
// What pressing command `c` sets up with kind `k` down; none when the
// command does nothing for that kind (not enabled, or a special command of
// another kind).
std::optional<TImpostazioneComando> ImpostazioneComando(TBottoneMod3D c, TBottoneMod3D k);

// Which kind buttons a model offers (`configuraComandi`).
struct TConfigurazioneBottoni {
    std::vector<bool> Visibile, Abilitato; // by TBottoneMod3D
    TConfigurazioneBottoni() : Visibile(NumBottoniMod3D, true), Abilitato(NumBottoniMod3D, true) {}
    bool V(TBottoneMod3D b) const { return Visibile[static_cast<std::size_t>(b)]; }
    bool A(TBottoneMod3D b) const { return Abilitato[static_cast<std::size_t>(b)]; }
};
// The model's input kind: 0 frames, 1 masonry, 2 foundations; the
// strengthening availability and the rebar flags read from the model.
struct TDatiConfigurazione {
    int TipoInput = 0;
    bool FerriDisponibili = false; // either rebar-availability flag of the model
    bool Intervento = false;       // building under intervention
    int TipoAnalisi = 0;           // 2 non-linear static
    bool FrpCls = false, Cam = false, Camicie = false, FrpMuratura = false;
    bool MuratureNoDurisol = false;
};
// Raises "Tipo di input non previsto per la modellazione telai" for an
// input kind other than 0, 1, 2.
TConfigurazioneBottoni configuraComandi(const TDatiConfigurazione& d);
TDatiConfigurazione DatiConfigurazione(const nubrel::TInputMovra& m);

} // namespace modeleditor
