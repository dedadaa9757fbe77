/*
 * Decides, for the 3D model editor's buttons, which are shown and enabled and what each command
 * asks the user to pick. A command is judged together with the current element kind:
 * ImpostazioneComando first asks ComandoAbilitato, then takes the accepted kinds, the prompt and
 * the operative function from Introduci, CancellaModifica, Multiplo or its own cases.
 * configuraComandi works separately, from the model data gathered by DatiConfigurazione, and sets
 * the visibility and enabling of the kind buttons. The functions keep no state apart from constant
 * tables, and nothing here changes the model.
 */
#include "modeleditor/UComandiMod3D.h"

#include <map>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace modeleditor {

using enum TBottoneMod3D;
using enum TTipoElemMod3d;

namespace {

// One row per button, found by the enum value used as an index. A new button therefore needs its
// row at the same position as in TBottoneMod3D; a row out of place would give the wrong name, hint
// and help context to the buttons after it.
struct TInfoBottone {
    const char* nome;
    const char* hint;
    int aiuto; // -1: the window's help context stays
};

// In the order of TBottoneMod3D.
const TInfoBottone InfoBottoni[NumBottoniMod3D] = {
    {"TB_Tipologie", "Tipologie", -1},
    {"TB_Nodi", "Nodi", 64},
    {"TB_PuntoControllo", "Punto di controllo", -1},
    {"TB_Aste", "Aste", 65},
    {"TB_Mensole", "Mensole", 66},
    {"TB_Controventi", "Controventi", 67},
    {"TB_Arcarecci", "Arcarecci", 68},
    {"TB_VincEst", "Vincoli esterni e cedimenti vincolari", 69},
    {"TB_Molle", "Molle", 70},
    {"TB_Master", "Master/slave", 71},
    {"TB_PianiReali", "Piani reali", 10005},
    {"TB_CarichiCon", "Carichi concentrati", 72},
    {"TB_Coppie", "Coppie concentrate", 73},
    {"TB_MasseNodali", "Masse nodali", 74},
    {"TB_AllineaQuote", "Modifica quote lineare", -1},
    {"TB_VincInt", "Vincoli interni", 75},
    {"TB_CarichiRipAste", "Carichi ripartiti sulle aste", 76},
    {"TB_Pretens", "Pretensione tiranti", -1},
    {"TB_Ferri", "Armatura", 77},
    {"TB_FrpCls", "Frp", 78},
    {"TB_Acciaio", "Incamiciatura in acciaio", 79},
    {"TB_CAM", "Rinforzo CAM", 10004},
    {"TB_FrpMur", "FRP", 10004},
    {"TB_CarichiRipPiastre", "Carichi ripartiti sugli elementi bidimensionali", -1},
    {"TB_Filtro", "Evidenzia elementi", 80},
    {"TB_Distanza", "Calcola la distanza tra due nodi", 81},
    {"TB_Vis3D", "Visione 3D", -1},
    {"TB_Introduci", "Introduci", -1},
    {"TB_Cancella", "Cancella", -1},
    {"TB_Modifica", "Modifica", -1},
    {"TB_CopiaProprieta", "Copia proprietà", -1},
    {"TB_Introduci_Mul", "Introduci multiplo", -1},
    {"TB_Cancella_Mul", "Cancella multiplo", -1},
    {"TB_Modifica_Mul", "Modifica multiplo", -1},
    {"TB_CopiaProprieta_Mul", "Copia proprietà multiplo", -1},
    {"TB_SpezzaAstaMultiplo", "Spezza asta in parti uguali", -1},
    {"TB_FondiPianiReali", "Fondi piani reali", -1},
    {"TB_CaricoDaArea", "Assegna un carico a partire dall'area compresa tra due aste", -1},
    {"TB_Allinea", "Allineamenti", -1},
    {"TB_Disallinea", "Posizione di default", -1},
    {"TB_VisRisultati", "Visualizza risultati", -1},
    {"TB_CancellaCerniereArc", "Cancella le cerniere da tutti gli arcarecci", -1},
    {"TB_InserisciCerniereArc", "Inserisce le cerniere in tutti gli arcarecci", -1},
    {"TB_Undo", "Annulla", -1},
    {"TB_Redo", "Ripeti", -1},
    {"TB_Visione_Solida", "Visione solida", -1},
    {"TB_Visualizza_Nodi", "Visualizza nodi", -1},
    {"TB_Visualizza_NoNum", "Nasconde la numerazione dei nodi", -1},
    {"TB_Nascondi_NonUsati", "Nasconde i nodi non usati", -1},
    {"TB_Visualizza_NumLocale", "Visualizza la numerazione locale dei nodi", -1},
    {"TB_Visualizza_NumSEF", "Visualizza la numerazione di calcolo dei nodi", -1},
    {"TB_SRLocale", "Visualizza sistema di riferimento locale dell'elemento selezionato", -1},
    {"TB_NascondiMuri", "Nasconde muri e tamponamenti", -1},
    {"TB_NascondiSolaiPlatee", "Nasconde solai, balconi, platee", -1},
};

// No range check: b must be a real button, below NumBottoniMod3D.
const TInfoBottone& Info(TBottoneMod3D b) { return InfoBottoni[static_cast<std::size_t>(b)]; }

// Springs and nodal masses share prompts and the same enabling rules, so they are tested as a
// pair.
bool MolleOMasse(TBottoneMod3D k) { return k == TB_Molle || k == TB_MasseNodali; }

bool In(TBottoneMod3D k, std::initializer_list<TBottoneMod3D> l)
{
    for (auto b : l)
        if (b == k)
            return true;
    return false;
}

// These two sets are defined in this unit. The Elem... sets are extern constants and are read here
// only inside functions: a namespace-level table built from them could be initialised before they
// are.
const TSetTipoElemMod3d Nodi{EM_Nodo}, Aste{EM_Asta};

// Builds a setting with CercaDaInterfaccia false; ImpostazioneComando overwrites that field for
// the multiple commands. Without a third argument the operative function stays unset.
TImpostazioneComando I(TSetTipoElemMod3d c, std::string p, std::optional<TFunzioneOperativa> f = std::nullopt)
{
    return {c, std::move(p), f, false};
}

// Settings for entering a new item of kind k. Its cases match the kinds that ComandoAbilitato
// accepts for TB_Introduci, so a kind added to one needs adding to the other: enabled there but
// absent here, it would yield no setting.
std::optional<TImpostazioneComando> Introduci(TBottoneMod3D k)
{
    const std::string mm = descrMolleMasse(k == TB_Molle);
    switch (k) {
    // A new node is made by splitting a member, so the pick accepts members and not nodes.
    case TB_Nodi: return I(Aste, "Indicare l'asta da spezzare");
    // A member is entered through its end nodes, which is why nodes are accepted here although
    // members are being created.
    case TB_Aste: return I(Nodi, "Indicare i nodi estremi di ciascuna asta. Cliccare con il destro per terminare", TFunzioneOperativa{3, 1000, 1});
    case TB_Mensole: return I(Nodi, "Indicare due nodi per definire la direzione della mensola", TFunzioneOperativa{3, 2, 2});
    case TB_Controventi: return I(Aste, "Indicare due aste opposte della maglia da controventare");
    case TB_Arcarecci: return I(Aste, "Indicare due travature reticolari", TFunzioneOperativa{3, 1000, 2});
    case TB_VincEst: return I(ElemVincoliEsterni, "Impostare i valori dei vincoli quindi indicare i nodi o le piastre da modificare");
    case TB_Master: return I(Nodi, "Selezionare i nodi da assegnare ad un nuovo master", TFunzioneOperativa{3, 1000, 1});
    case TB_PianiReali: return I(Nodi, "Selezionare i nodi da assegnare ad un nuovo piano reale", TFunzioneOperativa{3, 1000, 1});
    case TB_VincInt: return I(Aste, "Impostare i valori dei vincoli quindi indicare l'asta da vincolare");
    case TB_CarichiRipAste: return I(Aste, "Indicare l'asta alla quale assegnare i carichi");
    case TB_Pretens: return I(Aste, "Indicare l'asta alla quale assegnare le pretensioni");
    case TB_Ferri: return I(Aste, "Indicare l'asta alla quale assegnare l'armatura");
    case TB_CarichiCon: return I(Nodi, "Impostare i valori dei carichi quindi indicare i nodi da modificare");
    case TB_Coppie: return I(Nodi, "Impostare i valori delle coppie quindi indicare i nodi da modificare");
    case TB_Molle: case TB_MasseNodali: return I(Nodi, "Impostare i valori delle " + mm + " quindi indicare i nodi da modificare");
    // A node is accepted beside a member for this kind and for CAM, while the steel jacket and
    // TB_FrpMur accept members only.
    case TB_FrpCls: return I({EM_Nodo, EM_Asta}, "Indicare l'elemento da consolidare");
    case TB_Acciaio: return I(Aste, "Indicare l'asta da consolidare");
    case TB_CAM: return I({EM_Nodo, EM_Asta}, "Indicare l'asta da consolidare");
    case TB_FrpMur: return I(Aste, "Indicare l'asta da consolidare");
    case TB_CarichiRipPiastre: return I(ElemBidimensionali, "Indicare l'elemento bidimensionale al quale assegnare i carichi");
    case TB_AllineaQuote: return I(Nodi, "Cliccare sui pilastri da modificare", TFunzioneOperativa{3, 1000, 1});
    // Besides a structural node, the mass centroid of a floor can be picked, which is an element
    // of kind EM_NodoPianoReale.
    case TB_PuntoControllo: return I({EM_Nodo, EM_NodoPianoReale}, "Selezionare un nodo della struttura o il baricentro delle masse di un piano", TFunzioneOperativa{1, 1, 1});
    default: return std::nullopt;
    }
}

// Deleting and modifying share one table because for most kinds only the verb in the prompt
// differs. Having a prompt here does not enable a command: that is decided by ComandoAbilitato,
// which ImpostazioneComando asks first.
std::optional<TImpostazioneComando> CancellaModifica(TBottoneMod3D k, bool cancella)
{
    // The verb is inserted in the middle of the sentences, so each prompt has to read correctly
    // with both words.
    const std::string W = cancella ? "cancellare" : "modificare";
    switch (k) {
    case TB_Nodi: return I(Nodi, "Indicare il nodo da " + W);
    case TB_Aste: return I(Aste, "Indicare l'asta da " + W);
    case TB_Mensole: return I(Aste, "Indicare la mensola da " + W);
    case TB_VincEst: return I(ElemVincoliEsterni, "Indicare i nodi o le piastre sui quali " + W + " i vincoli");
    case TB_Master:
        // Deleting works on a single pick, a slave or a master, and sets no operative function;
        // modifying needs the master followed by its slaves and sets one. The explicit
        // std::optional type is needed because std::nullopt and a TFunzioneOperativa have no
        // common type for the conditional.
        return I({EM_Nodo, EM_NodoMaster},
                 cancella ? "Selezionare un nodo slave oppure un nodo master per liberare tutti gli slave associati"
                          : "Selezionare il nodo master quindi gli slave da assegnare a tale master",
                 cancella ? std::nullopt : std::optional<TFunzioneOperativa>(TFunzioneOperativa{3, 1000, 2}));
    // Same pattern as for masters, with the real-floor node in the place of the master node.
    case TB_PianiReali:
        return I({EM_Nodo, EM_NodoPianoReale},
                 cancella ? "Selezionare un nodo per liberarlo dal piano reale, oppure un piano reale per liberare tutti gli nodi associati"
                          : "Selezionare il nodo piano reale quindi i nodi da assegnare a tale piano reale",
                 cancella ? std::nullopt : std::optional<TFunzioneOperativa>(TFunzioneOperativa{3, 1000, 2}));
    // A release belongs to one end of a member, so the prompt asks for the end although the
    // accepted kind is the whole member.
    case TB_VincInt: return I(Aste, "Indicare l'estremo dell'asta sul quale " + W + " i vincoli");
    case TB_CarichiRipAste: return I(Aste, "Scegliere la condizione di carico desiderata, quindi indicare l'asta sulla quale " + W + " i carichi");
    case TB_Pretens: return I(Aste, "Scegliere la condizione di carico desiderata, quindi indicare l'asta sulla quale " + W + " le pretensioni");
    case TB_Ferri: return I(Aste, "Indicare l'asta sulla quale " + W + " i ferri");
    case TB_CarichiCon: return I(Nodi, "Scegliere la condizione di carico desiderata, quindi indicare i nodi sui quali " + W + " le forze");
    case TB_Coppie: return I(Nodi, "Scegliere la condizione di carico desiderata, quindi indicare i nodi sui quali " + W + " le coppie");
    case TB_Molle: case TB_MasseNodali:
        return I(Nodi, "Indicare i nodi o le piastre sui quali " + W + " le " + descrMolleMasse(k == TB_Molle));
    case TB_FrpCls: return I({EM_Nodo, EM_Asta}, "Indicare l'elemento sul quale " + W + " il consolidamento");
    case TB_Acciaio: case TB_FrpMur: return I(Aste, "Indicare l'asta sulla quale " + W + " il consolidamento");
    case TB_CAM: return I({EM_Nodo, EM_Asta}, "Indicare l'asta sulla quale " + W + " il consolidamento");
    case TB_CarichiRipPiastre:
        return I(ElemBidimensionali, "Scegliere la condizione di carico desiderata, quindi indicare l'elemento bidimensionale sul quale " + W + " i carichi");
    default: return std::nullopt;
    }
}

// The three multiple commands: prompts of "Introduci", "Cancella" and
// "Modifica multiplo"; an empty text where the command is not enabled.
struct TMultiplo {
    // Modifying has its own set because for masters and real floors the window must also take in
    // the master or floor node that receives the others. For the remaining kinds the two sets are
    // equal.
    TSetTipoElemMod3d cerca, cercaModifica;
    // Copied to CercaDaInterfaccia by ImpostazioneComando; true for external restraints and for
    // loads on 2-D elements, false for the other kinds.
    bool daInterfaccia;
    std::string introduci, cancella, modifica;
};

// Returns the texts and sets of all three multiple commands for a kind at once, and
// ImpostazioneComando picks the one it needs. The record is built anew at each call, so the caller
// owns its strings.
std::optional<TMultiplo> Multiplo(TBottoneMod3D k)
{
    const std::string w = descrMolleMasse(k == TB_Molle);
    switch (k) {
    // Nodes can only be deleted by window. The two empty texts agree with ComandoAbilitato, which
    // refuses multiple entry and multiple modification for nodes; enabling either there calls for
    // a text here.
    case TB_Nodi: return TMultiplo{Nodi, Nodi, false, "", "Racchiudere in una finestra i nodi da cancellare", ""};
    // Members can be deleted and modified by window but not entered, since entering one needs its
    // end nodes in order.
    case TB_Aste: return TMultiplo{Aste, Aste, false, "", "Racchiudere in una finestra le aste da cancellare", "Racchiudere in una finestra le aste da modificare"};
    case TB_VincEst:
        return TMultiplo{ElemVincoliEsterni, ElemVincoliEsterni, true,
                         "Impostare i valori quindi racchiudere in una finestra i nodi o le piastre ai quali assegnare i vincoli",
                         "Racchiudere in una finestra i nodi o le piastre sui quali cancellare i vincoli",
                         "Racchiudere in una finestra i nodi o le piastre sui quali modificare i vincoli"};
    case TB_CarichiCon:
        return TMultiplo{Nodi, Nodi, false, "Impostare i valori quindi racchiudere in una finestra i nodi ai quali assegnare i carichi",
                         "Scegliere la condizione di carico desiderata, quindi racchiudere in una finestra i nodi sui quali cancellare le forze",
                         "Racchiudere in una finestra i nodi sui quali modificare i carichi"};
    case TB_Coppie:
        return TMultiplo{Nodi, Nodi, false, "Impostare i valori quindi racchiudere in una finestra i nodi ai quali assegnare le coppie",
                         "Scegliere la condizione di carico desiderata, quindi racchiudere in una finestra i nodi sui quali cancellare le coppie",
                         "Racchiudere in una finestra i nodi sui quali modificare le coppie"};
    case TB_Molle: case TB_MasseNodali:
        return TMultiplo{Nodi, Nodi, false, "Impostare i valori quindi racchiudere in una finestra i nodi ai quali assegnare le " + w,
                         "Racchiudere in una finestra i nodi sui quali cancellare le " + w,
                         "Racchiudere in una finestra i nodi sui quali modificare le " + w};
    case TB_Master:
        // Entering and deleting look for plain nodes only: a window drawn for deletion frees the
        // slaves inside it and does not pick the master. Only modification accepts the master node
        // as well.
        return TMultiplo{Nodi, {EM_Nodo, EM_NodoMaster}, false, "Racchiudere in una finestra i nodi da assegnare ad un nuovo master",
                         "Racchiudere in una finestra i nodi slave da liberare dal master",
                         "Racchiudere in una finestra il nodo master e gli slave da assegnare a tale master"};
    case TB_PianiReali:
        return TMultiplo{Nodi, {EM_Nodo, EM_NodoPianoReale}, false, "Racchiudere in una finestra i nodi da assegnare ad un nuovo piano reale",
                         "Racchiudere in una finestra i nodi da liberare dal piano reale",
                         "Racchiudere in una finestra il piano reale e i nodi da assegnare a tale piano reale"};
    case TB_VincInt:
        return TMultiplo{Aste, Aste, false, "Impostare i valori dei vincoli quindi racchiudere in una finestra le aste da vincolare",
                         "Racchiudere in una finestra le aste sulle quali cancellare i vincoli",
                         "Racchiudere in una finestra le aste sulle quali modificare i vincoli"};
    case TB_CarichiRipAste:
        return TMultiplo{Aste, Aste, false, "Racchiudere in una finestra le aste alla quali assegnare i carichi",
                         "Scegliere la condizione di carico desiderata, quindi racchiudere in una finestra le aste sulle quali cancellare i carichi",
                         "Racchiudere in una finestra le aste sulle quali modificare i carichi"};
    case TB_Pretens:
        return TMultiplo{Aste, Aste, false, "Racchiudere in una finestra le aste alla quali assegnare le pretensioni",
                         "Scegliere la condizione di carico desiderata, quindi racchiudere in una finestra le aste sulle quali cancellare le pretensioni",
                         "Racchiudere in una finestra le aste sulle quali modificare le pretensioni"};
    // Rebar has no multiple modification, hence the last empty text.
    case TB_Ferri:
        return TMultiplo{Aste, Aste, false, "Racchiudere in una finestra le aste alla quali assegnare l'armatura",
                         "Racchiudere in una finestra le aste sulla quali cancellare l'armatura", ""};
    case TB_CarichiRipPiastre:
        return TMultiplo{ElemBidimensionali, ElemBidimensionali, true,
                         "Racchiudere in una finestra gli elementi bidimensionali ai quali assegnare i carichi",
                         "Scegliere la condizione di carico desiderata, quindi racchiudere in una finestra gli elementi bidimensionali sui quali cancellare i carichi",
                         "Racchiudere in una finestra gli elementi bidimensionali sui quali modificare i carichi"};
    default: return std::nullopt;
    }
}

} // namespace

// The list is built on the first call and shared by later ones, so the returned reference stays
// valid for the whole run.
const std::vector<TBottoneMod3D>& BottoniBarraTipi()
{
    static const std::vector<TBottoneMod3D> v = [] {
        std::vector<TBottoneMod3D> r;
        // Relies on the enum order: the kind buttons come first and TB_Vis3D is the last of them.
        // A kind added after it would be missing from this bar and from eBottoneTipo.
        for (int i = 0; i <= static_cast<int>(TB_Vis3D); ++i)
            r.push_back(static_cast<TBottoneMod3D>(i));
        return r;
    }();
    return v;
}

const std::vector<TBottoneMod3D>& BottoniBarraComandi()
{
    static const std::vector<TBottoneMod3D> v = [] {
        std::vector<TBottoneMod3D> r;
        // Starts at TB_Introduci, the value right after TB_Vis3D, and runs to the last button, so
        // the two bars together hold each button once.
        for (int i = static_cast<int>(TB_Introduci); i < NumBottoniMod3D; ++i)
            r.push_back(static_cast<TBottoneMod3D>(i));
        return r;
    }();
    return v;
}

bool eBottoneTipo(TBottoneMod3D b) { return b <= TB_Vis3D; }
// The range stops at TB_VisRisultati. The purlin hinge commands, undo, redo and the view buttons
// come later in the enum and are outside the group, though they are on the same bar.
bool eComandoDelGruppo(TBottoneMod3D b) { return b >= TB_Introduci && b <= TB_VisRisultati; }

// The hint of multiple deletion changes for masters and real floors, because there the window
// frees the slave nodes and leaves the master itself alone.
std::string HintBottone(TBottoneMod3D b, bool masterOPianiReali)
{
    if (b == TB_Cancella_Mul && masterOPianiReali)
        return "Cancella multiplo (slave)";
    return Info(b).hint;
}

// A result of -1 means that the window keeps its present help context, so callers must not treat
// it as a context number.
int ContestoAiutoTipo(TBottoneMod3D b) { return Info(b).aiuto; }
std::string NomeBottone(TBottoneMod3D b) { return Info(b).nome; }

// The word is placed inside the prompts of springs and masses. Any kind other than springs gets
// the word for masses, so it is meaningful only where the kind is one of those two.
std::string descrMolleMasse(bool molle) { return molle ? "Molle" : "masse"; }

// c is the command and k the kind currently chosen. The answer depends on this pair alone, not on
// the model or on configuraComandi, so a kind hidden there is not refused here.
bool ComandoAbilitato(TBottoneMod3D c, TBottoneMod3D k)
{
    const bool mm = MolleOMasse(k);
    switch (c) {
    case TB_Introduci:
        return mm || In(k, {TB_Nodi, TB_PuntoControllo, TB_Aste, TB_Mensole, TB_Controventi, TB_Arcarecci, TB_VincEst,
                            TB_Master, TB_VincInt, TB_CarichiRipAste, TB_Pretens, TB_Ferri, TB_CarichiCon, TB_Coppie,
                            TB_FrpCls, TB_Acciaio, TB_CAM, TB_FrpMur, TB_PianiReali, TB_CarichiRipPiastre,
                            TB_AllineaQuote});
    // Shorter than the list for entering: cantilevers, bracings, purlins, the control point and
    // level alignment have no delete command of their own.
    case TB_Cancella:
        return mm || In(k, {TB_Nodi, TB_Aste, TB_VincEst, TB_Master, TB_VincInt, TB_CarichiRipAste, TB_Pretens, TB_Ferri,
                            TB_CarichiCon, TB_Coppie, TB_FrpCls, TB_Acciaio, TB_CAM, TB_FrpMur, TB_PianiReali,
                            TB_CarichiRipPiastre});
    // Compared with deletion, rebar and the strengthening kinds are missing: they can be entered
    // and deleted, not modified.
    case TB_Modifica:
        return mm || In(k, {TB_Nodi, TB_Aste, TB_VincEst, TB_Master, TB_VincInt, TB_CarichiRipAste, TB_Pretens,
                            TB_CarichiCon, TB_Coppie, TB_PianiReali, TB_CarichiRipPiastre});
    case TB_Introduci_Mul:
        return mm || In(k, {TB_Ferri, TB_VincInt, TB_CarichiRipAste, TB_Pretens, TB_VincEst, TB_Master, TB_CarichiCon,
                            TB_Coppie, TB_PianiReali, TB_CarichiRipPiastre});
    case TB_Cancella_Mul:
        // Whatever can be entered by window can also be deleted by window, plus nodes and members.
        // The call goes one level deep, since the TB_Introduci_Mul case does not call back. A kind
        // added to that list becomes deletable here as well.
        return ComandoAbilitato(TB_Introduci_Mul, k) || k == TB_Nodi || k == TB_Aste;
    case TB_Modifica_Mul:
        return mm || In(k, {TB_VincInt, TB_CarichiRipAste, TB_Pretens, TB_Aste, TB_VincEst, TB_Master, TB_CarichiCon,
                            TB_Coppie, TB_PianiReali, TB_CarichiRipPiastre});
    // The three kinds listed are the ones that ImpostazioneComando maps to a set of source
    // elements; a fourth would need its own branch there.
    case TB_CopiaProprieta: case TB_CopiaProprieta_Mul: return In(k, {TB_Nodi, TB_Aste, TB_CarichiRipPiastre});
    case TB_SpezzaAstaMultiplo: return k == TB_Nodi;
    case TB_FondiPianiReali: return k == TB_PianiReali;
    case TB_CaricoDaArea: return k == TB_CarichiRipAste;
    case TB_CancellaCerniereArc: case TB_InserisciCerniereArc: return k == TB_Arcarecci;
    case TB_VisRisultati: case TB_Allinea: case TB_Disallinea: return k == TB_Aste;
    // The undo, redo and view buttons stay enabled whatever the kind.
    case TB_Undo: case TB_Redo: case TB_Visione_Solida: case TB_Visualizza_Nodi: case TB_Visualizza_NumLocale:
    case TB_Visualizza_NumSEF: case TB_Visualizza_NoNum: case TB_Nascondi_NonUsati: case TB_SRLocale:
    case TB_NascondiMuri: case TB_NascondiSolaiPlatee:
        return true;
    // Reached when c is a kind button, since each command from TB_Introduci on has a case above. A
    // new command stays disabled until it gets one.
    default: return false;
    }
}

// An empty result has two meanings: the command is disabled for this kind, or it is enabled but
// has nothing to pick, as with undo and the view buttons. A caller that must tell them apart has
// to ask ComandoAbilitato.
std::optional<TImpostazioneComando> ImpostazioneComando(TBottoneMod3D c, TBottoneMod3D k)
{
    if (!ComandoAbilitato(c, k))
        return std::nullopt;
    switch (c) {
    case TB_Introduci: return Introduci(k);
    case TB_Cancella: return CancellaModifica(k, true);
    case TB_Modifica: return CancellaModifica(k, false);
    case TB_CopiaProprieta: case TB_CopiaProprieta_Mul:
        // The final branch stands for loads on 2-D elements, the only other kind that passes the
        // check above. The pick asks for the source element whose properties are copied.
        return I(k == TB_Nodi ? Nodi : k == TB_Aste ? Aste : ElemBidimensionali, "Indicare l'elemento sorgente",
                 TFunzioneOperativa{3, 1, 1});
    case TB_Introduci_Mul: case TB_Cancella_Mul: case TB_Modifica_Mul: {
        const auto m = Multiplo(k);
        if (!m)
            return std::nullopt;
        const std::string& p = c == TB_Introduci_Mul ? m->introduci : c == TB_Cancella_Mul ? m->cancella : m->modifica;
        // The three window commands use the same operative function for every kind; only the
        // accepted set, the prompt and the CercaDaInterfaccia flag vary.
        TImpostazioneComando r = I(c == TB_Modifica_Mul ? m->cercaModifica : m->cerca, p, TFunzioneOperativa{2, 1, 1});
        r.CercaDaInterfaccia = m->daInterfaccia;
        return r;
    }
    case TB_SpezzaAstaMultiplo: return I(Aste, "Indicare l'asta da spezzare");
    // Only real-floor nodes are accepted, unlike the other real-floor commands, because whole
    // floors are merged here.
    case TB_FondiPianiReali: return I({EM_NodoPianoReale}, "Indicare i piani reali da fondere", TFunzioneOperativa{3, 1000, 1});
    case TB_CaricoDaArea: return I(Aste, "Indicare le aste da caricare", TFunzioneOperativa{3, 1000, 2});
    case TB_VisRisultati: return I(Aste, "Indicare un'asta per visualizzare i risultati di calcolo");
    case TB_Allinea: case TB_Disallinea: return I(Aste, "Cliccare sull'elemento da modificare", TFunzioneOperativa{1, 1, 1});
    // Undo, redo, the view buttons and the purlin hinge commands end here: they are enabled but
    // need no pick.
    default: return std::nullopt;
    }
}

// Starts from a default TConfigurazioneBottoni and changes only the buttons named in the branch of
// the input type; the others keep their default. Visibility and enabling are separate, so hiding a
// button does not disable it.
TConfigurazioneBottoni configuraComandi(const TDatiConfigurazione& d)
{
    TConfigurazioneBottoni c;
    auto vis = [&](TBottoneMod3D b, bool v) { c.Visibile[static_cast<std::size_t>(b)] = v; };
    auto abi = [&](TBottoneMod3D b, bool v) { c.Abilitato[static_cast<std::size_t>(b)] = v; };
    switch (d.TipoInput) {
    case 0: {
        vis(TB_Ferri, d.FerriDisponibili);
        // DatiConfigurazione sets FerriDisponibili equal to Intervento, so with its data the
        // button is enabled whenever it is visible. The test on TipoAnalisi matters for data
        // filled in another way.
        abi(TB_Ferri, d.FerriDisponibili && (d.Intervento || d.TipoAnalisi == 2));
        vis(TB_FrpCls, d.FrpCls);
        // The order of these lines counts. FRP depends on the rebar button, and jackets and CAM
        // depend on FRP, so with rebar disabled all three are disabled too, even when their own
        // flags are set and they stay visible.
        abi(TB_FrpCls, d.FrpCls && c.A(TB_Ferri));
        vis(TB_Acciaio, d.Camicie);
        abi(TB_Acciaio, d.Camicie && c.A(TB_FrpCls));
        vis(TB_CAM, d.Cam);
        abi(TB_CAM, d.Cam && c.A(TB_FrpCls));
        vis(TB_FrpMur, false);
        abi(TB_PuntoControllo, d.TipoAnalisi == 2);
        break;
    }
    // The masonry input, as DatiConfigurazione numbers it.
    case 1:
        for (auto b : {TB_Controventi, TB_Arcarecci, TB_MasseNodali, TB_FrpCls, TB_Acciaio, TB_CAM, TB_PianiReali, TB_Pretens})
            vis(b, false);
        // These four buttons and the rebar button below follow the same flag in opposite senses:
        // when MuratureNoDurisol is true the four are hidden and rebar is shown, otherwise the
        // reverse.
        for (auto b : {TB_VincEst, TB_Molle, TB_Coppie, TB_CarichiRipPiastre})
            vis(b, !d.MuratureNoDurisol);
        vis(TB_Ferri, d.MuratureNoDurisol);
        vis(TB_FrpMur, d.FrpMuratura);
        abi(TB_FrpMur, d.FrpMuratura);
        break;
    // DatiConfigurazione yields only 0 or 1, so this branch serves callers that set TipoInput
    // themselves. It only hides buttons and leaves their enabling at the default.
    case 2:
        for (auto b : {TB_Nodi, TB_Aste, TB_Mensole, TB_Controventi, TB_Arcarecci, TB_Master, TB_MasseNodali, TB_Ferri,
                       TB_FrpCls, TB_Acciaio, TB_CAM, TB_FrpMur, TB_PianiReali, TB_Pretens, TB_AllineaQuote,
                       TB_PuntoControllo})
            vis(b, false);
        break;
    // Any other input type raises an error, so no half-filled configuration is returned.
    default: throw vantor::EMovra("Tipo di input non previsto per la modellazione telai");
    }
    return c;
}

// Reads from the model what configuraComandi needs, so that the latter can work on plain values
// without a model. Every input type other than masonry counts as 0.
TDatiConfigurazione DatiConfigurazione(const nubrel::TInputMovra& m)
{
    TDatiConfigurazione d;
    d.TipoInput = m.TipoInput == nubrel::TTipoInputMovra::Muratura ? 1 : 0;
    const auto& g = m.DatiGenModello.StrutturaDatiGenerali;
    // The rebar of existing members is entered for buildings under assessment
    // or intervention, where the members already stand.
    d.Intervento = g.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
    d.FerriDisponibili = d.Intervento;
    d.TipoAnalisi = g.Codici.TipoAnalisi;
    // frpNodi is received only because the call has an output for it, and it is not passed on.
    bool frpNodi = false;
    // The outputs are all flags told apart by position alone, with CAM before the jackets:
    // swapping two of them would still compile and would show the wrong buttons.
    m.getTipiConsolidamentiValidi(d.FrpCls, frpNodi, d.Cam, d.Camicie, d.FrpMuratura);
    d.MuratureNoDurisol = m.muratureNoDurisol();
    return d;
}

} // namespace modeleditor
