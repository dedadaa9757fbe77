/*
 * Holds the state of the 3D editor's toolbars, picks and frames, and turns button clicks into what
 * the user can pick next. A click on a kind goes through TBBarraVertClick, which enables the
 * commands of that kind and may start one; ClickComando then sets the search filter and prompt,
 * and inizializzaComando chooses the frame. Picked elements collect in selElem, whose elements
 * start at index 1, until terminaOpTemp, ConfermaOpTemp or TerminaFunzioneOperativa closes the
 * operation. Model changes come back through aggiorna, which refreshes the selection and the data
 * derived from the model. A model must be given with Apri first; until then most methods that need
 * one do nothing.
 */
#include "modeleditor/UStatoMod3D.h"

#include <map>
#include <utility>

#include "modeleditor/UInputMod3D.h"

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"

namespace modeleditor {

using enum TBottoneMod3D;
using enum TTipoElemMod3d;

namespace {

// The buttons that abilitaComandi leaves as they are.
bool eVista(TBottoneMod3D b)
{
    switch (b) {
    case TB_Undo: case TB_Redo: case TB_Visione_Solida: case TB_Visualizza_Nodi: case TB_Visualizza_NumLocale:
    case TB_Visualizza_NumSEF: case TB_Visualizza_NoNum: case TB_Nascondi_NonUsati: case TB_SRLocale:
    case TB_NascondiMuri: case TB_NascondiSolaiPlatee:
        return true;
    default: return false;
    }
}

// The event code packs the element in bits 8 to 15 and the operation in bits 0 to 7: 0x0A02 gives
// element 10 and operation 2.
int Elemento(nubrel::TEventoModifica_Info info) { return (info >> 8) & 0xFF; }
int Operazione(nubrel::TEventoModifica_Info info) { return info & 0xFF; }

bool In(int v, std::initializer_list<int> l)
{
    for (int x : l)
        if (x == v)
            return true;
    return false;
}

} // namespace

// Every button starts up, enabled and visible; the node display is the one that starts pressed.
TStatoMod3D::TStatoMod3D() : Premuto(NumBottoniMod3D, false), Abilitato(NumBottoniMod3D, true), Visibile(NumBottoniMod3D, true)
{
    ImpostaGiu(TB_Visualizza_Nodi, true);
}

// TB_Vis3D sits on the kinds bar but is not a kind, so it is skipped. Were several buttons down,
// the first in bar order would win. An empty result makes abilitaComandi disable all commands
// except the view ones.
std::optional<TBottoneMod3D> TStatoMod3D::tipoAttivo() const
{
    for (auto b : BottoniBarraTipi())
        if (b != TB_Vis3D && Giu(b))
            return b;
    return std::nullopt;
}

std::optional<TBottoneMod3D> TStatoMod3D::comandoAttivo() const
{
    for (auto b : BottoniBarraComandi())
        if (eComandoDelGruppo(b) && Giu(b))
            return b;
    return std::nullopt;
}

// Keeps a pointer to the model without owning it, so the model must outlive its use here.
void TStatoMod3D::Apri(nubrel::TInputMovra& m)
{
    inpF = &m;
    ParametriAste = caricaParametriAste(m);
    configuraComandi();
    // Emptied before AggiornaSelezione so that the new model's element counts are not compared
    // with those of the model open before.
    conteggi_.clear();
    UltimeSezioni = {};
    AggiornaSelezione();
}

// A section the user chose in the frame wins. Otherwise the default depends on how the member from
// a to b lies and on the last section used for that lie.
int TStatoMod3D::SezioneNuovaAsta(const vantor::TPoint3DS& a, const vantor::TPoint3DS& b) const
{
    if (FrameAste.SezioneScelta || !inpF)
        return FrameAste.Sezione;
    return SezionePredefinitaAsta(*inpF, GiacituraAsta(a, b), UltimeSezioni);
}

// Stores one section per lie of member. When the list holds several members of the same lie, the
// last one in the list is remembered.
void TStatoMod3D::RicordaSezioni(const std::vector<nubrel::TPianoNum>& aste)
{
    if (!inpF)
        return;
    for (const auto& a : aste)
        UltimeSezioni[static_cast<std::size_t>(GiacituraAsta(*inpF, a.Piano, a.Num))] =
            inpF->GestioneAste.getAsta1(a.Piano, a.Num).Sezione;
}

void TStatoMod3D::configuraComandi()
{
    if (!inpF)
        return;
    // The qualified name is needed: inside the class, the plain name would find this method and
    // not the free function that works out the configuration.
    const auto c = modeleditor::configuraComandi(DatiConfigurazione(*inpF));
    for (auto b : BottoniBarraTipi()) {
        Visibile[static_cast<std::size_t>(b)] = c.V(b);
        Abilitato[static_cast<std::size_t>(b)] = c.A(b);
    }
}

void TStatoMod3D::azzeraInterfaccia()
{
    // The kinds are released first, so that abilitaComandi finds no active kind and disables the
    // commands that depend on one.
    RilasciaTuttiITipi();
    abilitaComandi();
    azzeraSelezione();
    ModoSelezione = false;
    CodiceSottoCursore = 0;
    Redraw();
}

// Recomputes the commands bar for the active kind. It also releases each command that is not a
// view button and hides the frame, so a caller that wants a command pressed or a frame shown must
// set it after this call.
void TStatoMod3D::abilitaComandi()
{
    const auto k = tipoAttivo();
    for (auto b : BottoniBarraComandi()) {
        if (eVista(b))
            continue;
        ImpostaGiu(b, false);
        bool on = false;
        if (k)
            on = ComandoAbilitato(b, *k);
        Abilitato[static_cast<std::size_t>(b)] = on;
    }
    FrameMostrato.clear();
}

void TStatoMod3D::RilasciaTipi(std::initializer_list<TBottoneMod3D> b)
{
    for (auto x : b)
        ImpostaGiu(x, false);
}

void TStatoMod3D::RilasciaTuttiITipi()
{
    for (auto b : BottoniBarraTipi())
        ImpostaGiu(b, false);
}

// Reads the state of button k but does not change it, so the caller must have toggled it already.
// A click that releases the active kind also runs through here: the pending operation is cancelled
// and the commands are disabled.
void TStatoMod3D::TBBarraVertClick(TBottoneMod3D k)
{
    // One kind at a time: the group releases the others.
    if (Giu(k))
        for (auto b : BottoniBarraTipi())
            if (b != k)
                ImpostaGiu(b, false);
    // Must come before azzeraSelezione below: cancelling a pending node operation finds its node
    // in selElem[1].
    terminaOpTemp(true);
    Funzione = {0, 0, 1};
    abilitaComandi();
    ModoSelezione = false;
    azzeraSelezione();
    // These loads belong to a user action, so at least one must exist that is neither a settlement
    // nor a pretension.
    if (inpF && (Giu(TB_CarichiCon) || Giu(TB_Coppie) || Giu(TB_CarichiRipPiastre)) &&
        !esistonoAzioni(*inpF, false, true, false, false)) {
        if (vantor::dialoghi().Domanda(
                "Per inserire un carico concentrato, una coppia nodale o un carico ripartito bidimensionale è "
                "necessario definire almeno una condizione di carico utente.\rSi desidera definire l'azione adesso?") ==
                vantor::TRisposta::Si &&
            ApriCombinazioniCarico)
            ApriCombinazioniCarico();
        // Checked again because the user may have refused, or closed the load editor without
        // defining an action. The kind is then released and the click ends here.
        if (!esistonoAzioni(*inpF, false, true, false, false)) {
            RilasciaTipi({TB_CarichiCon, TB_Coppie, TB_CarichiRipPiastre});
            abilitaComandi();
            Redraw();
            return;
        }
    }
    if (inpF && Giu(TB_Pretens) && !esistonoAzioni(*inpF, false, false, false, true)) {
        if (vantor::dialoghi().Domanda("Per inserire una pretensione è necessario definire almeno una condizione "
                                       "utente di tipo \"Pretensione tiranti\".\rSi desidera definire l'azione adesso?") ==
                vantor::TRisposta::Si &&
            ApriCombinazioniCarico)
            ApriCombinazioniCarico();
        // Unlike the case above there is no return: the rest runs with the button up, so the help
        // context at the end stays as it was.
        if (!esistonoAzioni(*inpF, false, false, false, true)) {
            ImpostaGiu(TB_Pretens, false);
            abilitaComandi();
        }
    }
    if (inpF && Giu(TB_Master))
        nodiMaster = calcolaNodiMaster(*inpF);
    if (inpF && (Giu(TB_PianiReali) || Giu(TB_PuntoControllo)))
        PianiReali = generaPianiReali(*inpF);
    if (Giu(TB_Tipologie)) {
        // The section-type editor is the model's; it acts as a command.
        if (ApriEditorTipologie)
            ApriEditorTipologie();
        else
            // Said, never a button that silently does nothing.
            vantor::dialoghi().Messaggio("Le tipologie delle sezioni si modificano dal pannello \"Sezioni\" "
                                         "dell'input grafico, chiusa la modellazione 3D",
                                         vantor::TTipoMessaggio::Informazione);
        // The editor may have changed section data that the member parameters were computed from,
        // so they are loaded again.
        if (inpF)
            ParametriAste = caricaParametriAste(*inpF);
        ImpostaGiu(TB_Tipologie, false);
        abilitaComandi();
    }
    // The filter's frame; its choice is the one the user left.
    if (Giu(TB_Filtro))
        FrameMostrato = "FrameFiltro";
    if (Giu(TB_Distanza)) {
        // Two nodes picked in point input; the handler shows their distance.
        Funzione = {3, 2, 2};
        Cerca = TSetTipoElemMod3d{EM_Nodo};
        ModoSelezione = true;
        scriviMessaggio("Indicare due nodi per calcolare la distanza");
    }
    // A kind that allows it goes straight into "Introduci". The button is pressed before the call
    // because ClickComando and inizializzaComando read the pressed state.
    if (Attivo(TB_Introduci)) {
        ImpostaGiu(TB_Introduci, true);
        ClickComando(TB_Introduci);
    }
    Redraw();
    // A negative value means the kind has no help context of its own, and the previous one is
    // kept.
    const int h = ContestoAiutoTipo(k);
    if (h >= 0 && Giu(k))
        ContestoAiuto = h;
}

// Starts command c for the active kind. The caller has already toggled the button; here the other
// commands of the group are released, then the settings for the pair of command and kind are
// looked up and applied.
void TStatoMod3D::ClickComando(TBottoneMod3D c)
{
    if (eComandoDelGruppo(c) && Giu(c))
        for (auto b : BottoniBarraComandi())
            if (b != c && eComandoDelGruppo(b))
                ImpostaGiu(b, false);
    const auto k = tipoAttivo();
    switch (c) {
    // Releasing the merge button ends here, without starting the command again.
    case TB_FondiPianiReali:
        if (!Giu(c)) {
            Redraw();
            return;
        }
        break;
    case TB_Introduci: case TB_Cancella: case TB_Modifica: case TB_Introduci_Mul: case TB_Cancella_Mul:
    case TB_Modifica_Mul: case TB_SpezzaAstaMultiplo: case TB_VisRisultati:
        ModoSelezione = true;
        break;
    default: break;
    }
    std::optional<TImpostazioneComando> imp;
    if (k)
        imp = ImpostazioneComando(c, *k);
    // With no active kind, or no settings for this pair, the filter, the prompt and the frame stay
    // as they were.
    if (!imp) {
        Redraw();
        return;
    }
    Cerca = imp->Cerca;
    CercaDaFrame = false;
    scriviMessaggio(imp->Prompt);
    // "Introduci multiplo" sets its window pick after the frame is shown, the
    // other commands before.
    if (imp->Funzione && c != TB_Introduci_Mul && !(c == TB_Modifica && (k == TB_Master || k == TB_PianiReali)))
        Funzione = *imp->Funzione;
    else if (!imp->Funzione)
        // A command without a function of its own is the single pick: the
        // point input a previous command of the kind set ("Introduci" of
        // members) would otherwise swallow its picks.
        Funzione = {0, 0, 1};
    // This cancels any node operation left pending by the previous command and empties the
    // selection before the new picks begin.
    inizializzaComando();
    if (c == TB_Introduci_Mul && imp->Funzione)
        Funzione = *imp->Funzione;
    if (c == TB_Modifica && imp->Funzione && (k == TB_Master || k == TB_PianiReali))
        Funzione = *imp->Funzione;
}

// Restarts the pressed command from a clean state and picks its frame from the buttons that are
// down. There are two chains of tests, and the second runs after the first, so it overrides the
// frame when both match.
void TStatoMod3D::inizializzaComando()
{
    terminaOpTemp(true);
    azzeraSelezione();
    FrameMostrato.clear();
    VettIdRef_CaricoDaArea.clear();
    CopiaProprietaFase2 = false;
    infoElemSorg = {};
    // Copying properties has a frame for nodes and members only; for the other kinds the command
    // runs with no frame.
    if (Giu(TB_CopiaProprieta) || Giu(TB_CopiaProprieta_Mul)) {
        if (Giu(TB_Nodi) || Giu(TB_Aste))
            FrameMostrato = "FrameCopiaProprieta";
        Redraw();
        return;
    }
    const bool cancella = Giu(TB_Cancella) || Giu(TB_Cancella_Mul);
    if (!cancella && !Giu(TB_VisRisultati)) {
        if ((Giu(TB_Nodi) && Giu(TB_SpezzaAstaMultiplo)) || Giu(TB_Aste) || Giu(TB_Controventi) || Giu(TB_Mensole)) {
            FrameMostrato = "FrameAste";
            // A new command starts from the default type; the lengths and
            // the split the user typed stay.
            const auto uso = Giu(TB_SpezzaAstaMultiplo) ? TTipoInputFrameAste::TIFA_Spezza
                             : Giu(TB_Controventi)      ? TTipoInputFrameAste::TIFA_Controventi
                             : Giu(TB_Mensole)          ? TTipoInputFrameAste::TIFA_Mensola
                                                        : TTipoInputFrameAste::TIFA_Aste;
            if (inpF) {
                // The values are rebuilt whole and then only the fields listed below are carried
                // over. A new field that must survive a change of command has to be added to this
                // list, or it goes back to its default.
                TValoriFrameAste v = ValoriFrameAste(*inpF, uso, {TInfoElemMod3d{}}, UltimeSezioni);
                v.PerLunghezza = FrameAste.PerLunghezza; v.Lunghezza = FrameAste.Lunghezza;
                v.PerNumero = FrameAste.PerNumero; v.NTratti = FrameAste.NTratti; v.Passo = FrameAste.Passo;
                v.NoCerniereNodoCentrale = FrameAste.NoCerniereNodoCentrale; v.NoNodoCentrale = FrameAste.NoNodoCentrale;
                v.Arco = FrameAste.Arco; v.ArcoDaIniziale = FrameAste.ArcoDaIniziale;
                v.DeltaX = FrameAste.DeltaX; v.DeltaZ = FrameAste.DeltaZ;
                FrameAste = v;
            }
        }
        else if (Giu(TB_Arcarecci)) FrameMostrato = "FrameArcarecci";
        else if (Giu(TB_VincInt)) FrameMostrato = "FrameVincInt";
        else if (molleOMasse()) FrameMostrato = "FrameMolle";
        else if (Giu(TB_PuntoControllo)) FrameMostrato = "FramePuntoControllo";
    }
    // Deletion is not excluded here as it is above, so load kinds show their frame when deleting
    // too. Nodal masses reach "FrameMolle" by the first chain when adding and by the second when
    // deleting.
    if (!Giu(TB_VisRisultati) && !Giu(TB_SpezzaAstaMultiplo)) {
        if (Giu(TB_CarichiRipAste)) FrameMostrato = "FrameCarVert";
        else if (Giu(TB_CarichiRipPiastre)) FrameMostrato = "FrameCarPiastre";
        else if (Giu(TB_CarichiCon)) FrameMostrato = "FrameForzNod";
        else if (Giu(TB_Coppie)) FrameMostrato = "FrameCoppie";
        else if (Giu(TB_MasseNodali) && cancella) FrameMostrato = "FrameMolle";
        else if (Giu(TB_Pretens)) FrameMostrato = "FramePretens";
        else if (Giu(TB_VincEst)) FrameMostrato = "FrameVincEst";
    }
    Redraw();
}

// The title comes from a fixed table, except for "FrameMolle", which serves both springs and
// masses and is named after the pressed kind. A frame missing from the table gives an empty title.
std::string TStatoMod3D::TitoloFrameMostrato() const
{
    static const std::vector<std::pair<std::string, std::string>> titoli = {
        {"FrameNodo", "Nodo"},
        {"FrameAste", "Aste"},
        {"FrameCarVert", "Carichi ripartiti sulle aste"},
        {"FrameCarPiastre", "Carichi ripartiti sugli elementi bidimensionali"},
        {"FrameForzNod", "Forze nodali"},
        {"FrameCoppie", "Coppie nodali"},
        {"FrameVincEst", "Vincoli e cedimenti"},
        {"FrameVincInt", "Vincoli interni"},
        {"FramePretens", "Pretensione"},
        {"FrameArcarecci", "Arcarecci"},
        {"FrameCopiaProprieta", "Copia proprietà"},
        {"FramePuntoControllo", "Punto di controllo"},
        {"FrameAllineaQuote", "Allinea altezza"},
        {"FrameFiltro", "Evidenzia elementi"},
    };
    if (FrameMostrato.empty())
        return {};
    if (FrameMostrato == "FrameMolle")
        return Giu(TBottoneMod3D::TB_MasseNodali) ? "Masse nodali" : "Molle";
    for (const auto& [nome, titolo] : titoli)
        if (nome == FrameMostrato)
            return titolo;
    return {};
}

// Closes the pending node operation, undoing it when annulla is true and keeping it otherwise.
// inputNodiFase2 tells the case: 1 for a node that has just split a member, 2 for a picked node
// being moved, 0 for nothing pending.
void TStatoMod3D::terminaOpTemp(bool annulla)
{
    if (inputNodiFase2 <= 0) {
        // A confirmed node is only shown by the frame: the frame goes, the node stays.
        if (FrameMostrato == "FrameNodo") {
            FrameMostrato.clear();
            azzeraSelezione();
            Redraw();
        }
        return;
    }
    if (inpF && NumSel() >= 1) {
        const auto& s = selElem[1];
        auto& gn = inpF->GestioneNodi;
        const auto n = gn.getNodo(s.piano, s.num);
        if (annulla && inpF->GruppoAperto()) {
            // The operation's own group: taken back whole, leaving no step.
            inpF->ScartaGruppoAperto();
            // The discarded group may have changed the members, so their parameters are loaded
            // again.
            ParametriAste = caricaParametriAste(*inpF);
        } else if (annulla) {
            // With no open group the change is taken back by hand: the new node is deleted, or the
            // moved node goes back to the coordinates kept in PNodoOld.
            if (n.Tipo == 1 || n.Tipo == 3) {
                if (inputNodiFase2 == 1) {
                    // The member the node split is joined again.
                    CancellaNodo(*inpF, s.piano, s.num, true);
                    ParametriAste = caricaParametriAste(*inpF);
                } else if (inputNodiFase2 == 2 && (n.X != PNodoOld.X || n.Y != PNodoOld.Y || n.Z != PNodoOld.Z)) {
                    // (a node picked and not moved leaves no step)
                    gn.setCoordinate(s.piano, s.num, PNodoOld.X, PNodoOld.Y, PNodoOld.Z, true);
                }
            }
        } else if (inputNodiFase2 == 1 || inputNodiFase2 == 2) {
            // On confirmation the operation's group is closed and reported as a change to one
            // node.
            inpF->terminaGruppoOpInput(nubrel::GetEventoModifica_Info(nubrel::CodiceElemento::Nodi,
                                                                      nubrel::CodiceOperazione::ModificatoUno, {6}));
        }
    }
    azzeraSelezione();
    inputNodiFase2 = 0;
    if (FrameMostrato == "FrameNodo")
        FrameMostrato.clear();
    Redraw();
}

// Confirms the node but, unlike terminaOpTemp(false), leaves the selection and the frame in place.
// With inputNodiFase2 at 0, a later terminaOpTemp(true) only closes the frame and can no longer
// undo the node.
void TStatoMod3D::ConfermaOpTemp()
{
    if (inputNodiFase2 <= 0)
        return;
    if (inpF && inpF->GruppoAperto())
        inpF->terminaGruppoOpInput(
            nubrel::GetEventoModifica_Info(nubrel::CodiceElemento::Nodi, nubrel::CodiceOperazione::ModificatoUno, {6}));
    inputNodiFase2 = 0;
}

// Steps back one level per call and returns true only when the command itself has ended. While the
// targets of a property copy are being picked, the first call returns to picking the source and
// gives false; the second ends the command and gives true.
bool TStatoMod3D::TerminaFunzioneOperativa()
{
    bool termina = false;
    if (inputNodiFase2 > 0) {
        terminaOpTemp(false);
    } else if (CopiaProprietaFase2) {
        CopiaProprietaFase2 = false;
        Funzione = {3, 1, 1};
        if (Giu(TB_CarichiRipPiastre))
            Cerca = ElemBidimensionali;
        scriviMessaggio("Indicare l'elemento sorgente");
    } else {
        termina = true;
        abilitaComandi();
        ModoSelezione = false;
        if (FrameMostrato == "FrameNodo")
            FrameMostrato.clear();
    }
    azzeraSelezione();
    Redraw();
    return termina;
}

// Brings the selection in line with the model after a change. Returns true when at least one
// element has left it.
bool TStatoMod3D::AggiornaSelezione()
{
    if (!inpF)
        return false;
    std::map<int, int> ora;
    for (const auto t : {TTipoElemMod3d::EM_Nodo, TTipoElemMod3d::EM_Asta, TTipoElemMod3d::EM_Muro,
                         TTipoElemMod3d::EM_Platea, TTipoElemMod3d::EM_SolaioMaglia, TTipoElemMod3d::EM_Tamponamento})
        ora[static_cast<int>(t)] = NumeroElementi(*inpF, t);
    // The counts are swapped before the test for an empty selection, so they stay current for the
    // next comparison even when nothing is selected.
    const auto prima = std::exchange(conteggi_, ora);
    if (selElem.empty())
        return false;
    bool uscito = false;
    // After an undo or redo, a different count for a selected kind means an id may now point to
    // another element, so the whole selection is dropped. With a member selected, going from 12
    // members to 11 clears it.
    if (inpF->NotificaDallaStoria() && !prima.empty())
        for (std::size_t i = 1; i < selElem.size(); ++i) {
            auto k = static_cast<int>(selElem[i].tipo);
            // These four kinds have no count of their own in the map and are checked through that
            // of EM_Tamponamento.
            if (selElem[i].tipo == TTipoElemMod3d::EM_SolaioPannelloDx || selElem[i].tipo == TTipoElemMod3d::EM_SolaioPannelloSx ||
                selElem[i].tipo == TTipoElemMod3d::EM_BalconeDx || selElem[i].tipo == TTipoElemMod3d::EM_BalconeSx)
                k = static_cast<int>(TTipoElemMod3d::EM_Tamponamento);
            if (prima.count(k) && ora.count(k) && prima.at(k) != ora.at(k)) {
                azzeraSelezione();
                return true;
            }
        }
    // Goes backwards so that erasing an entry does not shift those still to be visited. It stops
    // at 1, leaving entry 0 in place; with only that entry the loop does not run.
    for (std::size_t i = selElem.size() - 1; i >= 1; --i) {
        auto& e = selElem[i];
        if (!ElementoPresente(*inpF, e.tipo, e.idGlob)) {
            selElem.erase(selElem.begin() + static_cast<std::ptrdiff_t>(i));
            uscito = true;
        } else if (e.tipo != TTipoElemMod3d::EM_None) {
            const auto n = infoElemDaIdGlob(*inpF, e.tipo, e.idGlob);
            // Floor and number both zero mean the kind cannot be looked up, so the stored values
            // are kept.
            if (n.num != 0 || n.piano != 0)
                e.piano = n.piano, e.num = n.num;
        }
    }
    return uscito;
}

// Reacts to a change in the model. The element and operation codes decide how much is recomputed:
// element 10 with operation 2 reloads the member parameters and redraws, but leaves masters and
// real floors alone.
void TStatoMod3D::aggiorna(nubrel::TEventoModifica_Info info)
{
    if (!inpF)
        return;
    AggiornaSelezione();
    const int E = Elemento(info), O = Operazione(info);
    bool ridisegna = false;
    if (In(E, {10, 11, 12, 33})) {
        ParametriAste = caricaParametriAste(*inpF);
        ridisegna = true;
    }
    configuraComandi();
    if (In(E, {1, 2, 3, 6, 7, 8, 33}) || O == 10 || O == 11) {
        nodiMaster = calcolaNodiMaster(*inpF);
        PianiReali = generaPianiReali(*inpF);
        // The change may have removed the last user load action, and without one these two kinds
        // cannot stay active.
        if ((Giu(TB_CarichiCon) || Giu(TB_Coppie)) && !esistonoAzioni(*inpF, false, true, false, false)) {
            RilasciaTuttiITipi();
            abilitaComandi();
        }
        // The restart cancels a pending node operation and empties the selection. Property copy
        // and area load are left out because it would also erase their source element and the
        // points collected so far.
        if (!Giu(TB_CopiaProprieta) && !Giu(TB_CopiaProprieta_Mul) && !Giu(TB_CaricoDaArea))
            inizializzaComando();
    }
    if (In(E, {10, 14, 15, 33}) || O == 10 || O == 11)
        ridisegna = true;
    // No redraw from here while a window selection is under way on the panel.
    if (ridisegna && !EventoPanel3D1SelezioneFinestra)
        Redraw();
    // Comes last because it releases the kinds and the selection, overriding what was set up
    // above; it redraws on its own.
    if (E == 33 && In(O, {12, 13, 14}))
        azzeraInterfaccia();
}

// Two frames let the user choose which elements to search: the plate loads, only with a multiple
// command, and the external restraints. The selection is emptied because earlier picks may be of a
// kind no longer searched.
void TStatoMod3D::aggiornaElementiRicercaDaInterfaccia(const TSetTipoElemMod3d& daFrame)
{
    const bool multiplo = Giu(TB_Introduci_Mul) || Giu(TB_Cancella_Mul) || Giu(TB_Modifica_Mul);
    if ((FrameMostrato == "FrameCarPiastre" && multiplo) || FrameMostrato == "FrameVincEst") {
        Cerca = daFrame;
        CercaDaFrame = true;
        azzeraSelezione();
        Redraw();
    }
}

// Throws without a model, where most methods here simply return. The element is appended, so entry
// 0 must already exist for it to be counted.
void TStatoMod3D::aggiungiSelezione(TTipoElemMod3d tipo, int idGlob)
{
    if (!inpF)
        throw vantor::EMovra("Modello non assegnato all'editor 3D");
    selElem.push_back(infoElemDaIdGlob(*inpF, tipo, idGlob));
}

// Points add up only while the area load is pressed; a point confirmed under any other command
// empties the list.
void TStatoMod3D::Panel3D1ConfermaPunto(int32_t newIdRef)
{
    if (Giu(TB_CaricoDaArea))
        VettIdRef_CaricoDaArea.push_back(newIdRef);
    else
        VettIdRef_CaricoDaArea.clear();
}

// Asks for a cursor shape only while the targets of a property copy are being picked; an empty
// result means no particular shape is requested.
std::optional<int> TStatoMod3D::Panel3D1FormaMouse(bool flagMarca) const
{
    if (!CopiaProprietaFase2)
        return std::nullopt;
    return flagMarca ? 9 : 8;
}

// Turns the pressed command into the value setMaster expects: -1 for a new master, 0 for none, or
// the number of the selected one. With no command pressed, M stays 0 and the nodes lose their
// master.
void TStatoMod3D::assegnaMaster()
{
    if (!inpF)
        return;
    int M = 0;
    if (Giu(TB_Introduci) || Giu(TB_Introduci_Mul)) {
        M = -1;
    } else if (Giu(TB_Modifica) || Giu(TB_Modifica_Mul)) {
        // Entry 0 of the list is unused, so a size of 2 means exactly one master is selected: with
        // {0, 5} the nodes get master 5.
        if (numNodiMasterSelez.size() != 2) {
            vantor::dialoghi().Messaggio("E' necessario selezionare uno ed un solo nodo master");
            return;
        }
        M = numNodiMasterSelez[1];
    } else if (Giu(TB_Cancella) || Giu(TB_Cancella_Mul)) {
        M = 0;
    }
    nubrel::TVetPiano_Num l;
    // Only nodes can have a master; other selected elements are passed over.
    for (int i = 1; i <= NumSel(); ++i)
        if (selElem[static_cast<std::size_t>(i)].tipo == EM_Nodo)
            l.push_back({selElem[static_cast<std::size_t>(i)].piano, selElem[static_cast<std::size_t>(i)].num});
    setMaster(*inpF, l, M, true);
    // The centroids depend on which nodes belong to each master, so they are recomputed after the
    // assignment.
    nodiMaster = calcolaNodiMaster(*inpF);
}

// Works like assegnaMaster, but real floors are numbered from 0, so "none" is -1 and "new" is -2.
void TStatoMod3D::assegnaPianoReale()
{
    if (!inpF)
        return;
    // Copies the selected floors without the unused entry 0. The test for an empty list keeps the
    // start from going past the end.
    std::vector<int> piani(numNodiMasterSelez.begin() + (numNodiMasterSelez.empty() ? 0 : 1), numNodiMasterSelez.end());
    if (Giu(TB_FondiPianiReali)) {
        // The first floor listed is the one that takes in the others, so the order of selection
        // decides which remains.
        fondiPianiReali(*inpF, piani, true);
        PianiReali = generaPianiReali(*inpF);
        return;
    }
    // Deletion has no branch of its own below: it keeps this value, which frees the nodes from
    // their real floor.
    int R = -1;
    if (Giu(TB_Introduci) || Giu(TB_Introduci_Mul)) {
        R = -2;
    } else if (Giu(TB_Modifica) || Giu(TB_Modifica_Mul)) {
        // The unused entry is already gone from piani, so one selected floor gives size 1 here,
        // where the master test looks for 2.
        if (piani.size() != 1) {
            vantor::dialoghi().Messaggio("E' necessario selezionare uno ed un solo nodo di Piano Reale");
            return;
        }
        R = piani.front();
    }
    nubrel::TVetPiano_Num l;
    for (int i = 1; i <= NumSel(); ++i)
        if (selElem[static_cast<std::size_t>(i)].tipo == EM_Nodo)
            l.push_back({selElem[static_cast<std::size_t>(i)].piano, selElem[static_cast<std::size_t>(i)].num});
    setPianoReale(*inpF, l, R, true);
    PianiReali = generaPianiReali(*inpF);
}

} // namespace modeleditor
