#pragma once
// The editing state of the 3D frame-model editor without its widgets: the
// buttons down and enabled, the active kind and command, the kinds a pick
// accepts, the prompt, the 3D panel's operating function, the selection,
// the temporary node operation and the derived data the drawing reads
// (masters, real floors, the member display cache). The window mirrors it
// in its tool bars and forwards every click here.
#include <map>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "modeleditor/ModTel3D_DefTipi.h"
#include "modeleditor/UAllineaQuoteMod3D.h"
#include "modeleditor/UInputMod3D.h"
#include "modeleditor/UComandiMod3D.h"
#include "modeleditor/UPuntiMod3D.h"
#include "modeleditor/UVincoliCarichiMod3D.h"
#include "modeleditor/UServiziMod3D.h"

namespace nubrel {
class TInputMovra;
}

namespace modeleditor {

class TStatoMod3D {
public:
    TStatoMod3D();

    nubrel::TInputMovra* inpF = nullptr;

    // ---- buttons (by TBottoneMod3D)
    std::vector<bool> Premuto, Abilitato, Visibile;
    bool Giu(TBottoneMod3D b) const { return Premuto[static_cast<std::size_t>(b)]; }
    void ImpostaGiu(TBottoneMod3D b, bool v) { Premuto[static_cast<std::size_t>(b)] = v; }
    bool Attivo(TBottoneMod3D b) const { return Abilitato[static_cast<std::size_t>(b)]; }
    // The kind button down, if any (TB_Filtro and TB_Distanza count).
    std::optional<TBottoneMod3D> tipoAttivo() const;
    std::optional<TBottoneMod3D> comandoAttivo() const;
    bool molleOMasse() const { return Giu(TBottoneMod3D::TB_Molle) || Giu(TBottoneMod3D::TB_MasseNodali); }

    // ---- what a pick accepts and what the user reads
    TSetTipoElemMod3d Cerca;
    // Whether `Cerca` is the kinds a frame's list ticked for a window
    // command (aggiornaElementiRicercaDaInterfaccia); cleared by every
    // command start. The window then writes only to those kinds.
    bool CercaDaFrame = false;
    std::string Messaggio;          // status panel 0
    std::string Info;               // status panel 1
    TFunzioneOperativa Funzione{0, 0, 1};
    bool ModoSelezione = false;
    int ContestoAiuto = 63;
    // The input frame shown in the side panel ("" none): the frame's name
    // ("FrameCarVert", "FrameVincEst", ...).
    std::string FrameMostrato;
    // The Italian title of that frame over the side panel ("" none).
    std::string TitoloFrameMostrato() const;

    // ---- editing state
    int inputNodiFase2 = 0;
    bool CopiaProprietaFase2 = false;
    TInfoElemMod3d infoElemSorg;
    vantor::TPoint3DS PNodoOld;
    int filoTrovatoScPianta = 0, filoTrovatoVis3D = 0;
    std::vector<TMod3DMaster> nodiMaster, PianiReali;
    std::vector<int> numNodiMasterSelez{0}, VettIdRef_CaricoDaArea;
    TMatParametriAste ParametriAste;
    std::vector<TInfoElemMod3d> selElem{TInfoElemMod3d{}};
    bool EventoPanel3D1SelezioneFinestra = false;
    int fattoreScala = 1;           // symbol scale 1..100
    int CodiceSottoCursore = 0;     // pick code under the cursor, 0 none
    // The view is being turned or moved: labels and symbols wait.
    bool FlagDisInMovimento = false;
    // "Spezza asta solo su asse" ticked.
    bool SpezzaSoloSuAsse = false;
    // The actions the load frames show: member loads (kind, user number),
    // 2-D loads and nodal forces (user number, -1 none).
    int TipoAzioneAste = 1, NumAzioneAste = -1, NumAzionePiastre = -1, NumAzioneNodi = -1;
    // The member frame's values (type, cantilever, split, bracing options)
    // and the rows of the load from an area.
    TValoriFrameAste FrameAste;
    // The section type last given to a member of each lie in this session.
    TUltimeSezioniAste UltimeSezioni{};
    // The type of a new member from a to b: the one chosen in the member
    // frame, else the default of its lie.
    int SezioneNuovaAsta(const vantor::TPoint3DS& a, const vantor::TPoint3DS& b) const;
    // The members' types become the last of their lie.
    void RicordaSezioni(const std::vector<nubrel::TPianoNum>& aste);
    std::vector<TRigaCaricoDaArea> RigheCaricoDaArea;
    // The filter's choice ("Evidenzia elementi"), kept while the window is
    // open; it acts while its button is down.
    TFiltroMod3D InfoFiltro;
    // The purlin frame's values.
    TValoriFrameArcarecci FrameArcarecci;
    // The fields a property copy carries.
    TCampiCopiaAsta CampiCopiaAste;
    TCampiCopiaNodo CampiCopiaNodi;
    // The values of the load and support frames.
    TValoriFrameCarichi FrameCarichi;
    // The row of the height alignment and the values its grid holds.
    TDatiAllineaQuote AllineaQuote;
    std::vector<float> ValoriAllinea;

    // ---- hooks of the window
    std::function<void()> Ridisegna;
    // The model's load-combination form and section-type editor.
    std::function<void()> ApriCombinazioniCarico, ApriEditorTipologie;
    // The purlin frame's profile chooser: true when a profile was chosen.
    std::function<bool()> SceltaProfilatoArcarecci;

    // ---- the window's algorithms
    void Apri(nubrel::TInputMovra& m);       // the model steps of ShowModal
    void azzeraInterfaccia();
    void abilitaComandi();
    void configuraComandi();
    // A kind button pressed or released (the button is already in its new state).
    void TBBarraVertClick(TBottoneMod3D k);
    // A command button pressed or released (the button is already in its new state).
    void ClickComando(TBottoneMod3D c);
    void inizializzaComando();
    // Ends the node's insertion (phase 1) or move (phase 2): confirmed, its
    // changes become one undo step; taken back (`annulla`: Esc, "Annulla",
    // another command), the model is as before it began and no undo step is
    // left.
    void terminaOpTemp(bool annulla);
    // The node's insertion or move confirmed by a position applied from
    // the node frame: the step it closed holds the whole operation, the
    // node and the frame stay selected and shown, and the next pick begins
    // a new operation.
    void ConfermaOpTemp();
    // The panel asks whether a right click ends the operating function.
    bool TerminaFunzioneOperativa();
    void aggiorna(nubrel::TEventoModifica_Info info);
    void aggiornaElementiRicercaDaInterfaccia(const TSetTipoElemMod3d& daFrame);

    void azzeraSelezione() { selElem.assign(1, TInfoElemMod3d{}); }
    // The selection after the model changed under it: the elements it no
    // longer holds leave it, the others take the storey and number their
    // global id has now; after an undo or a redo that added or removed
    // elements of a selected kind (the global ids then name others) the
    // selection is emptied. True when an element left.
    bool AggiornaSelezione();
    void aggiungiSelezione(TTipoElemMod3d tipo, int idGlob);
    int NumSel() const { return static_cast<int>(selElem.size()) - 1; }
    void scriviMessaggio(const std::string& s) { Messaggio = s; }

    // A point confirmed in point input: with "load from area" the code of
    // the member clicked joins the list (each code pairs with the next).
    void Panel3D1ConfermaPunto(int32_t newIdRef);
    // The cursor of the panel: application cursor 9 over a pickable element
    // and 8 elsewhere during phase 2 of copy properties, else none (the
    // panel keeps its own).
    std::optional<int> Panel3D1FormaMouse(bool flagMarca) const;

    // Applies master/slave links or real floors from the selection.
    void assegnaMaster();
    void assegnaPianoReale();

private:
    void RilasciaTipi(std::initializer_list<TBottoneMod3D> b);
    void RilasciaTuttiITipi();
    void Redraw() const { if (Ridisegna) Ridisegna(); }

private:
    // Elements of each kind at the last change the editor heard of.
    std::map<int, int> conteggi_;
};

} // namespace modeleditor
