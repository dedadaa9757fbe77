/*
 * Describes the report window's panels as tables of panels, pages and controls, and moves values
 * between the window state TPannelliOvrum and the record TOvrum. The state holds texts, lines,
 * ticks, indices and items by control name, so handlers work on plain data. PannelliIniziali
 * builds an empty state, VarToEdit fills it from a record, the handlers change it and EditToVar
 * writes it back. A tabbed editor uses one set of controls for its pages, so the page shown has to
 * be stored before another is brought in. TestiTroppoLunghi runs the same copy as saving on a
 * duplicate record to find texts that would not survive.
 */
#include "modules/ovrum/UOvrumPannelli.h"

#include <algorithm>
#include <charconv>
#include <tuple>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>

#include "modules/ovrum/UOvrumArchivio.h"
#include "modules/ovrum/UOvrumImporta.h"
#include "modules/ovrum/UOvrumListe.h"
#include "modules/ovrum/UOvrumStampa.h"
#include "platform/vantor/Codifica.h"
#include "modules/neve/UFileNeve.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace ovrum {

namespace {

using T = TTipoControllo;
using VS = std::vector<std::string>;

// The lookups below return references, so an unknown control needs an empty value that outlives
// the call.
const std::string TestoVuotoPannelli;
const VS VociVuotePannelli;

// The parties' fields of one tab: name, address, city, province, telephone
// and qualification controls (the client has none).
struct TSchedaSoggetto {
    // An empty qualification name and a null fQual go together: the table builder tests the name,
    // while the copies to and from the record test the member pointer. A row with just one of them
    // set would break one of the two.
    const char *pagina, *titolo, *nome, *ind, *citta, *prov, *tel, *qual;
    // Pointers to members let one loop serve the four parties in both directions, with the control
    // name and the record field side by side in the same row.
    std::string TSoggetti::*fNome;
    std::string TSoggetti::*fInd;
    std::string TSoggetti::*fCitta;
    std::string TSoggetti::*fProv;
    std::string TSoggetti::*fTel;
    std::string TSoggetti::*fQual;
};
const std::array<TSchedaSoggetto, 4>& SchedeSoggetti()
{
    using S = TSoggetti;
    // The order of the rows matters to CopiaDatiProgettista: row 1 is the source of the copy and
    // rows 2 and 3 are its accepted targets.
    static const std::array<TSchedaSoggetto, 4> s{{
        {"TabSheet40", "Committente", "Edit4", "Edit10", "Edit11", "ComboBox5", "Edit13", "", &S::Committente,
         &S::Ind_Comm, &S::Citta_Comm, &S::Prov_Comm, &S::Tel_Comm, nullptr},
        {"TabSheet41", "Progettista", "Edit5", "Edit6", "Edit14", "ComboBox6", "Edit16", "Edit50", &S::Progettista,
         &S::Ind_Prog, &S::Citta_Prog, &S::Prov_Prog, &S::Tel_Prog, &S::Qual_Prog},
        {"TabSheet42", "Progettista Strutturale", "Edit45", "Edit46", "Edit47", "ComboBox3", "Edit48", "Edit51",
         &S::Calcolatore, &S::Ind_Calc, &S::Citta_Calc, &S::Prov_Calc, &S::Tel_Calc, &S::Qual_Calc},
        {"TabSheet43", "Direttore dei lavori", "Edit17", "Edit18", "Edit19", "ComboBox7", "Edit21", "Edit52",
         &S::Direttore, &S::Ind_Dir, &S::Citta_Dir, &S::Prov_Dir, &S::Tel_Dir, &S::Qual_Dir},
    }};
    return s;
}

// A check list of the limit-state panels and the family of its items.
struct TListaSL {
    // The panel and page say where the list is shown. Family, type and the damage flag are the key
    // handed to the functions that fill, read and mark the list, so the two belong to different
    // uses of one row.
    const char *nome, *pannello, *pagina, *etichetta;
    int famiglia, tipo;
    bool danno;
};
const std::vector<TListaSL>& ListeSL()
{
    // Rows of one page must stay together, because the builder opens a page when the page name
    // differs from the current one. The first four rows share TabSheetCA_SLV and the next four
    // open TabSheetCA_SLD. An empty page name leaves the list directly on the panel.
    static const std::vector<TListaSL> l{
        {"CheckListBox1", "Pan_ELCA_SLU", "TabSheetCA_SLV", "Travi", FL_CA, TL_Travi, false},
        {"CheckListBox2", "Pan_ELCA_SLU", "TabSheetCA_SLV", "Pilastri", FL_CA, TL_Pilastri, false},
        {"CheckListBox3", "Pan_ELCA_SLU", "TabSheetCA_SLV", "Pareti", FL_CA, TL_Pareti, false},
        {"CheckListBox4", "Pan_ELCA_SLU", "TabSheetCA_SLV", "Platee", FL_CA, TL_Platee, false},
        {"CheckListBox16", "Pan_ELCA_SLU", "TabSheetCA_SLD", "Travi", FL_CA, TL_Travi, true},
        {"CheckListBox17", "Pan_ELCA_SLU", "TabSheetCA_SLD", "Pilastri", FL_CA, TL_Pilastri, true},
        {"CheckListBox18", "Pan_ELCA_SLU", "TabSheetCA_SLD", "Pareti", FL_CA, TL_Pareti, true},
        {"CheckListBox19", "Pan_ELCA_SLU", "TabSheetCA_SLD", "Platee", FL_CA, TL_Platee, true},
        {"CheckListBox9", "Pan_ELMur_SLU", "TabSheetMur_SLU", "Verifiche", FL_Muratura, 0, false},
        {"CheckListBox22", "Pan_ELMur_SLU", "TabSheetMur_SLD", "Verifiche", FL_Muratura, 0, true},
        {"CheckListBox10", "Pan_ELMurArm_SLU", "", "Verifiche", FL_MuraturaArmata, 0, false},
        {"CheckListBox11", "Pan_Plinti_SLU", "TabSheetPlinti_SLU", "Plinti su pali", FL_PlintiPali, 0, false},
        {"CheckListBox12", "Pan_Plinti_SLU", "TabSheetPlinti_SLU", "Plinti diretti", FL_PlintiDiretti, 0, false},
        {"CheckListBox23", "Pan_Plinti_SLU", "TabSheetPlinti_SLD", "Plinti su pali", FL_PlintiPali, 0, true},
        {"CheckListBox24", "Pan_Plinti_SLU", "TabSheetPlinti_SLD", "Plinti diretti", FL_PlintiDiretti, 0, true},
        {"CheckListBox13", "Pan_Pali_SLU", "TabSheetPali_SLU", "Verifiche", FL_Pali, 0, false},
        {"CheckListBox25", "Pan_Pali_SLU", "TabSheetPali_SLD", "Verifiche", FL_Pali, 0, true},
    };
    return l;
}

// The steel and timber lists, which show the kinds of check the results hold.
struct TListaRisultati {
    // No page and no damage flag here: these lists lie directly on their panel, and the callers
    // ask for their items with the damage flag false.
    const char *nome, *pannello, *etichetta;
    int famiglia, tipo;
};
const std::vector<TListaRisultati>& ListeRisultati()
{
    // A list's family also chooses the result block and the order table that ScriviVerificheSL
    // uses: FL_Acciaio reads the steel block, the other family the timber one.
    static const std::vector<TListaRisultati> l{
        {"CheckListBox27", "Pan_ELAcc_SLU", "Travi", FL_Acciaio, TL_Travi},
        {"CheckListBox5", "Pan_ELAcc_SLU", "Pilastri", FL_Acciaio, TL_Pilastri},
        {"CheckListBox7", "Pan_ELLegno_SLU", "Travi", FL_Legno, TL_Travi},
        {"CheckListBox8", "Pan_ELLegno_SLU", "Pilastri", FL_Legno, TL_Pilastri},
    };
    return l;
}

// A serviceability check box and the summary cell whose flag it holds.
struct TSpuntaSLE {
    // The three enumerators address the tick in the summary. Family and limit state address the
    // limits too, and the kind of check decides what the edits hold: fck and fyk for stresses, one
    // deflection ratio for VR_Deform, one crack width for VR_Fess.
    const char *nome, *pagina, *etichetta;
    report::TFamigliaRiepilogo f;
    report::TStatoLimiteRiepilogo s;
    report::TVerificaRiepilogo v;
    const char *ed1, *ed2; // limit edits beside it ("" none)
};
const std::vector<TSpuntaSLE>& SpunteSLE()
{
    using namespace report;
    // Stress rows name two edits and the other rows one. CopiaPannelli reads the second edit of a
    // stress row without testing its name, so a new VR_TensEser row needs both. Rows of one page
    // are kept together, and the rows with an empty page belong to panels that are laid out
    // without pages.
    static const std::vector<TSpuntaSLE> l{
        {"CheckBox20", "TabSheetSLE_Travi", "Tensioni di esercizio - Caratteristica", FR_TraveCA, SR_SLERara, VR_TensEser, "EditEx4", "EditEx5"},
        {"CheckBox29", "TabSheetSLE_Travi", "Deformabilità - Caratteristica", FR_TraveCA, SR_SLERara, VR_Deform, "EditEx6", ""},
        {"CheckBox8", "TabSheetSLE_Travi", "Tensioni di esercizio - Frequente", FR_TraveCA, SR_SLEFreq, VR_TensEser, "EditEx9", "EditEx10"},
        {"CheckBox9", "TabSheetSLE_Travi", "Deformabilità - Frequente", FR_TraveCA, SR_SLEFreq, VR_Deform, "EditEx11", ""},
        {"CheckBox10", "TabSheetSLE_Travi", "Fessurazione - Frequente", FR_TraveCA, SR_SLEFreq, VR_Fess, "EditEx12", ""},
        {"CheckBox11", "TabSheetSLE_Travi", "Tensioni di esercizio - Quasi permanente", FR_TraveCA, SR_SLEQuasiPerm, VR_TensEser, "EditEx13", "EditEx14"},
        {"CheckBox12", "TabSheetSLE_Travi", "Deformabilità - Quasi permanente", FR_TraveCA, SR_SLEQuasiPerm, VR_Deform, "EditEx15", ""},
        {"CheckBox14", "TabSheetSLE_Travi", "Fessurazione - Quasi permanente", FR_TraveCA, SR_SLEQuasiPerm, VR_Fess, "EditEx16", ""},
        {"CheckBox33", "TabSheetSLE_Pilastri", "Caratteristica", FR_PilastroCA, SR_SLERara, VR_TensEser, "EditEx8", "EditEx17"},
        {"CheckBox16", "TabSheetSLE_Pilastri", "Frequente", FR_PilastroCA, SR_SLEFreq, VR_TensEser, "EditEx19", "EditEx20"},
        {"CheckBox17", "TabSheetSLE_Pilastri", "Quasi permanente", FR_PilastroCA, SR_SLEQuasiPerm, VR_TensEser, "EditEx21", "EditEx22"},
        {"CheckBox34", "TabSheetSLE_Platee", "Tensioni di esercizio - Caratteristica", FR_Platea, SR_SLERara, VR_TensEser, "EditEx18", "EditEx23"},
        {"CheckBox41", "TabSheetSLE_Platee", "Fessurazione - Caratteristica", FR_Platea, SR_SLERara, VR_Fess, "EditEx24", ""},
        {"CheckBox21", "TabSheetSLE_Platee", "Tensioni di esercizio - Frequente", FR_Platea, SR_SLEFreq, VR_TensEser, "EditEx27", "EditEx28"},
        {"CheckBox23", "TabSheetSLE_Platee", "Fessurazione - Frequente", FR_Platea, SR_SLEFreq, VR_Fess, "EditEx30", ""},
        {"CheckBox24", "TabSheetSLE_Platee", "Tensioni di esercizio - Quasi permanente", FR_Platea, SR_SLEQuasiPerm, VR_TensEser, "EditEx31", "EditEx32"},
        {"CheckBox26", "TabSheetSLE_Platee", "Fessurazione - Quasi permanente", FR_Platea, SR_SLEQuasiPerm, VR_Fess, "EditEx34", ""},
        {"CheckBox52", "", "Tensioni di esercizio - Caratteristica", FR_PlintiD, SR_SLERara, VR_TensEser, "EditEx33", "EditEx37"},
        {"CheckBox53", "", "Fessurazione - Caratteristica", FR_PlintiD, SR_SLERara, VR_Fess, "EditEx40", ""},
        {"CheckBox44", "", "Tensioni di esercizio - Frequente", FR_PlintiD, SR_SLEFreq, VR_TensEser, "EditEx58", "EditEx59"},
        {"CheckBox45", "", "Fessurazione - Frequente", FR_PlintiD, SR_SLEFreq, VR_Fess, "EditEx60", ""},
        {"CheckBox46", "", "Tensioni di esercizio - Quasi permanente", FR_PlintiD, SR_SLEQuasiPerm, VR_TensEser, "EditEx61", "EditEx62"},
        {"CheckBox47", "", "Fessurazione - Quasi permanente", FR_PlintiD, SR_SLEQuasiPerm, VR_Fess, "EditEx63", ""},
        {"CheckBox51", "", "Caratteristica", FR_Pali, SR_SLERara, VR_TensEser, "EditEx26", "EditEx29"},
        {"CheckBox42", "", "Frequente", FR_Pali, SR_SLEFreq, VR_TensEser, "EditEx54", "EditEx55"},
        {"CheckBox43", "", "Quasi permanente", FR_Pali, SR_SLEQuasiPerm, VR_TensEser, "EditEx56", "EditEx57"},
    };
    return l;
}
// The spectrum coefficients of the seismic page, in the order of the
// spectrum states of its edits (SLV, SLC, SLD, SLO): S, TB, TC, TD of the
// horizontal component, then of the vertical one.
constexpr std::array<std::array<const char*, 8>, 4> CoefficientiSpettroPagina{
    {{"StaticText17", "StaticText18", "StaticText19", "StaticText20", "StaticText21", "StaticText22", "StaticText23",
      "StaticText24"},
     {"StaticText33", "StaticText53", "StaticText54", "StaticText55", "StaticText56", "StaticText57", "StaticText58",
      "StaticText59"},
     {"StaticText43", "StaticText44", "StaticText45", "StaticText46", "StaticText47", "StaticText48", "StaticText49",
      "StaticText50"},
     {"StaticText60", "StaticText61", "StaticText62", "StaticText63", "StaticText64", "StaticText65", "StaticText66",
      "StaticText67"}}};
// Serves both halves of a row above: index j gives the name at j % 4, and j below 4 means the
// horizontal component.
constexpr std::array<const char*, 4> NomiCoefficientiSpettro{"S", "TB", "TC", "TD"};

// Footings and piles have a panel of their own; the remaining families in SpunteSLE, beams,
// columns and slabs on ground, share the concrete panel.
const char* PannelloSLE(report::TFamigliaRiepilogo f)
{
    using namespace report;
    return f == FR_PlintiD ? "Pan_Plinti_SLE" : f == FR_Pali ? "Pan_Pali_SLE" : "Pan_ELCA_SLE";
}

// The five infills of the damage-limit panel: page, caption, description.
constexpr std::array<const char*, 5> PagineTamp{"TabSheet70", "TabSheet71", "TabSheet80", "TabSheet81", "TabSheet82"};
// Index k ties together the page, this description, and NomeTamp[k] and SLDDescr[k] of the record,
// so both arrays must keep the same order.
constexpr std::array<const char*, 5> DescrTamp{"RichEdit23", "RichEdit33", "RichEdit35", "RichEdit36", "RichEdit37"};

const VS& VociAllegati()
{
    // "Altro" must stay at index 6: that place is tested when the list is clicked, when the panels
    // are copied and when a record is loaded. The load reads item 6 without a size check, so the
    // list must not get shorter than seven.
    static const VS v{"Relazione di calcolo", "Relazione sulle fondazioni", "Relazioni sui materiali",
                      "Relazione geologica", "Disegni architettonici", "Disegni esecutivi", "Altro"};
    return v;
}
const VS& VociTipoStruttura()
{
    // The index is what the record stores, and 5, "Altro", is tested by number wherever the free
    // description in Edit22 is enabled, saved or shown.
    static const VS v{"Edifici con struttura in cemento armato", "Edifici con struttura in acciaio",
                      "Edifici con struttura in legno", "Edifici con struttura in muratura",
                      "Edifici con struttura mista in acciaio e calcestruzzo", "Altro"};
    return v;
}
const VS& VociEsposizione()
{
    // The record keeps the text of the class and finds it again by exact comparison. Reordering
    // the items is harmless to saved reports, while a changed spelling would leave an old one
    // without a selection.
    static const VS v{"X0", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1",
                      "XS2", "XS3", "XF1", "XF2", "XF3", "XF4", "XA1", "XA2", "XA3"};
    return v;
}
VS VociSolai()
{
    // Item i keeps the place of kind i in VociTipiSolaio, which is what CodiceSolaio relies on to
    // turn a tick into a code.
    VS v;
    for (const auto& s : VociTipiSolaio()) v.push_back(s.testo);
    return v;
}

// Three flat lists in display order. Controls and pages refer to their panel, and controls to
// their page, by name, so names must match across the lists.
struct TTabelle {
    std::vector<TDescrPannello> pannelli;
    std::vector<TDescrPagina> pagine;
    std::vector<TDescrControllo> controlli;
};

TTabelle CostruisciTabelle()
{
    // The description is built by small helpers that share a cursor: the current panel and page.
    // The order of the calls is therefore the layout, and moving a control line below another page
    // or panel call moves the control there.
    TTabelle t;
    std::string pan, pag;
    // Opening a panel also closes the page of the one before, so controls that follow directly
    // belong to the panel itself.
    auto P = [&](const char* nome, const char* titolo) {
        t.pannelli.push_back({nome, titolo});
        pan = nome;
        pag.clear();
    };
    // The first argument names the page control that holds the page; several pages with the same
    // holder form one set of tabs.
    auto G = [&](const char* schede, const char* nome, const char* titolo) {
        t.pagine.push_back({pan, schede, nome, titolo});
        pag = nome;
    };
    // Goes back to the panel itself without opening a new one.
    auto N = [&] { pag.clear(); };
    // The two numbers at the end are the range of a counter. PannelliIniziali starts a counter at
    // its least value; the other kinds of control leave both at 0.
    auto C = [&](T tipo, const std::string& nome, const std::string& etichetta, VS voci = {}, int mn = 0, int mx = 0) {
        t.controlli.push_back({pan, pag, tipo, nome, etichetta, std::move(voci), mn, mx});
    };

    P("Pan_Oggetto", "Oggetto");
    C(T::Righe, "RichEdit1", "Oggetto");

    P("Pan_Sogg", "Soggetti interessati");
    for (const auto& s : SchedeSoggetti()) {
        G("PageControl16", s.pagina, s.titolo);
        C(T::Testo, s.nome, "Nome e Cognome");
        C(T::Testo, s.ind, "Indirizzo");
        C(T::SceltaLibera, s.citta, "Città");
        C(T::Scelta, s.prov, "Provincia");
        C(T::Testo, s.tel, "Telefono");
        // Tests for an empty string, not a null pointer: the client's row has "" here, so no
        // qualification control is described for that tab.
        if (*s.qual)
            C(T::Testo, s.qual, "Qualifica");
    }

    P("Pan_Loc", "Localizzazione");
    C(T::Scelta, "ComboBox10", "Comune");
    C(T::Numero, "EditEx7", "Longitudine (°)");
    C(T::Numero, "EditEx71", "Latitudine (°)");
    C(T::Scelta, "ComboBox8", "Provincia");
    C(T::Testo, "Edit3", "Indirizzo");
    C(T::Testo, "Edit7", "Foglio di mappa");
    C(T::Testo, "Edit8", "Particella");
    C(T::Testo, "Edit9", "Sub.");

    P("Pan_TipCostr", "Tipologia della costruzione");
    C(T::Gruppo, "RadioGroup1", "Tipo Struttura", VociTipoStruttura());
    C(T::Testo, "Edit22", "Altro");
    C(T::Spunta, "CheckBox5", "Edificio Isolato");
    C(T::Spunta, "CheckBox60", "Edificio esistente");
    // The three lists are described without items. Their contents depend on the kind of structure
    // and the ductility class, and are loaded by RadioGroup1Click or VarToEdit.
    C(T::Elenco, "ListBox1", "Tipologia edificio");
    C(T::Elenco, "ListBox9", "Tipologia strutturale");
    C(T::Elenco, "ListBox8", "Modalità di collasso");

    P("Pan_DescrGeomLiv", "Descrizione geometrica (Livelli)");
    C(T::Testo, "Edit24", "Larghezza costruzione (m)");
    C(T::Testo, "Edit25", "Lunghezza costruzione (m)");
    C(T::Testo, "Edit26", "Altezza costruzione (m)");
    C(T::Contatore, "SpinEdit1", "Numero Livelli", {}, 1, 30);
    // One tab to begin with, matching the counter above, which starts at its least value 1. A
    // different least value would need a matching set of first tabs.
    C(T::Schede, "TabControl1", "Livelli", {"Livello 1"});
    C(T::Righe, "RichEdit2", "Descrizione");
    C(T::Nome, "StaticText8", "Immagine");

    P("Pan_DescrGeomProsp", "Descrizione geometrica (Prospetti)");
    // Page, text and picture of each elevation. The same names are listed again in CopiaPannelli
    // and VarToEdit, so a change here has to be made in the three places.
    const std::array<std::array<const char*, 3>, 4> prosp{{{"TabSheet1", "RichEdit3", "StaticText10"},
                                                          {"TabSheet2", "RichEdit4", "StaticText11"},
                                                          {"TabSheet3", "RichEdit5", "StaticText12"},
                                                          {"TabSheet4", "RichEdit6", "StaticText13"}}};
    for (std::size_t k = 0; k < prosp.size(); ++k) {
        // The title is just the starting one: PannelliIniziali stores it as the text of the page,
        // and that text is what is saved as the name of the elevation.
        G("PageControl3", prosp[k][0], ("Prospetto " + std::to_string(k + 1)).c_str());
        C(T::Righe, prosp[k][1], "Descrizione");
        C(T::Nome, prosp[k][2], "Immagine");
    }

    P("Pan_DescrGeomAltro", "Descrizione geometrica (Sezioni, Assonometrie, Altro)");
    G("PageControl2", "TabSheet5", "Sezioni");
    C(T::Contatore, "SpinEdit2", "Numero sezioni", {}, 1, 30);
    C(T::Schede, "TabControl2", "Sezioni", {"Sezione 1"});
    C(T::Righe, "RichEdit7", "Descrizione");
    C(T::Nome, "StaticText14", "Immagine");
    G("PageControl2", "TabSheet6", "Assonometrie");
    C(T::Contatore, "SpinEdit3", "Numero assonometrie", {}, 1, 30);
    C(T::Schede, "TabControl3", "Assonometrie", {"Assonometria 1"});
    C(T::Righe, "RichEdit8", "Descrizione");
    C(T::Nome, "StaticText15", "Immagine");
    G("PageControl2", "TabSheet7", "Altro");
    // Counters on these three pages run from 1 to 30 like the one of the levels, and
    // CambiaNumeroPagine turns their value into tabs.
    C(T::Contatore, "SpinEdit4", "Numero Altro", {}, 1, 30);
    C(T::Schede, "TabControl4", "Altro", {"Altro 1"});
    C(T::Righe, "RichEdit9", "Descrizione");
    C(T::Nome, "StaticText16", "Immagine");

    P("Pan_Conf", "Confini");
    // Page, caption and text control of each boundary. The captions are fixed; the record has one
    // separate field per side.
    const std::array<std::array<const char*, 3>, 4> conf{{{"TabSheetNord", "Nord", "RichEdit10"},
                                                         {"TabSheetSud", "Sud", "RichEdit11"},
                                                         {"TabSheetEst", "Est", "RichEdit12"},
                                                         {"TabSheetOvest", "Ovest", "RichEdit13"}}};
    for (const auto& c : conf) {
        G("PageControl4", c[0], c[1]);
        C(T::Righe, c[2], "Descrizione");
    }

    P("Pan_Interf", "Interferenze");
    const std::array<std::array<const char*, 3>, 5> interf{{{"TabSheetGas", "Condotte di gas metano", "RichEdit14"},
                                                           {"TabSheetAcqua", "Condotte Idriche", "RichEdit15"},
                                                           {"TabSheetElettr", "Cavi elettrici", "RichEdit16"},
                                                           {"TabSheetTel", "Cavi telefonici", "RichEdit17"},
                                                           {"TabSheetFogne", "Scarichi fognari", "RichEdit19"}}};
    for (const auto& c : interf) {
        G("PageControl6", c[0], c[1]);
        C(T::Righe, c[2], "Descrizione");
    }
    G("PageControl6", "TabSheetInterfAltro", "Altro");
    // No tabs at the start: InserisciInterferenza adds them one at a time, so this editor has no
    // counter.
    C(T::Schede, "TabControl5", "Interferenze");
    C(T::Righe, "RichEdit18", "Descrizione");

    P("Pan_CarGeo", "Caratteristiche geologiche");
    C(T::Righe, "RichEdit20", "Descrizione");
    // The count may be zero here, so the tab control below starts without tabs and with index -1,
    // unlike the geometric editors.
    C(T::Contatore, "SpinEdit6", "Numero immagini stratigrafie", {}, 0, 10);
    C(T::Schede, "TabControl8", "Stratigrafie");
    // The items are the columns of the strata editor, put in by VarToEdit; the selected index, not
    // the name, is what the record keeps.
    C(T::Scelta, "ComboBox9", "Colonna stratigrafica");
    C(T::Nome, "StaticText68", "Immagine");
    C(T::Testo, "Edit23", "Dott. Geol.");

    P("Pan_Norm", "Normative di Riferimento");
    C(T::Righe, "RichEdit30", "Normative");

    P("Pan_ModStrutt", "Descrizione modello strutturale");
    C(T::Righe, "RichEdit31", "Descrizione");

    P("Pan_CarMat", "Caratteristiche dei materiali");
    G("PageControl15", "TabSheetMateriali", "Materiali");
    C(T::Spunta, "CheckBox1", "Calcestruzzo");
    // The material lists carry no label because the box above names them. EtichettaControllo falls
    // back on the control's name in such a case.
    C(T::Elenco, "LB_Mat_Cls", "");
    C(T::Spunta, "CheckBox2", "Acciaio per CA");
    C(T::Elenco, "LB_Mat_AccArm", "");
    C(T::Spunta, "CheckBox3", "Acciaio carpenterie");
    C(T::Elenco, "LB_Mat_AccCar", "");
    C(T::Spunta, "CheckBox4", "Legno");
    C(T::Elenco, "LB_Mat_Leg", "");
    C(T::Spunta, "CheckBox13", "Muratura");
    C(T::Elenco, "LB_Mat_Mur", "");
    C(T::Scelta, "ComboBox1", "Classe servizio legno", {"1", "2", "3"});
    C(T::Schede, "TabControl6", "Legno");
    C(T::Testo, "Edit27", "KMod");
    G("PageControl15", "TabSheetConglomerato", "Conglomerato cementizio");
    // Tab k describes the concrete at line k of LB_Mat_Cls. The controls below serve whichever tab
    // is shown, and the mixes of the others wait in the arrays of TPannelliOvrum.
    C(T::Schede, "TabControl7", "Calcestruzzi");
    C(T::Scelta, "ComboBox4", "Tipo Cemento", {"32.5", "42.5", "52.5"});
    C(T::Scelta, "ComboBox11", "Consistenza", {"S1", "S2", "S3", "S4"});
    C(T::Testo, "Edit38", "Cemento (q.li)");
    C(T::Testo, "Edit42", "Sabbia (m³)");
    C(T::Testo, "Edit43", "Ghiaia (m³)");
    C(T::Testo, "Edit44", "Acqua (lt)");
    C(T::Scelta, "ComboBox13", "Classe di esposizione", VociEsposizione());
    // The same range is applied again by a clamp where a stored size is shown, so a change has to
    // reach MostraSchedaMateriale and VarToEdit.
    C(T::Contatore, "SpinEdit7", "Dimensione max aggregato (mm)", {}, 1, 1000);
    G("PageControl15", "TabSheetMaltaForte", "Malta cementizia forte");
    C(T::Spunta, "CheckBox48", "Presente");
    C(T::Testo, "Edit2", "Cemento idraulico normale min (q.li)");
    C(T::Testo, "Edit39", "Cemento idraulico normale max (q.li)");
    C(T::Testo, "Edit12", "Sabbia (m³)");
    G("PageControl15", "TabSheetMaltaAllet", "Malta cementizia per allettamento delle piastre d'appoggio");
    C(T::Spunta, "CheckBox49", "Presente");
    C(T::Testo, "Edit15", "Resistenza a compressione a 28 gg (daN/cm²)");
    C(T::Testo, "Edit20", "Malta premiscelata (Kg)");
    C(T::Testo, "Edit40", "Acqua min (lt)");
    C(T::Testo, "Edit41", "Acqua max (lt)");

    P("Pan_Vita", "Vita nominale");
    C(T::Gruppo, "RadioGroup4", "Tipo di costruzione", {"Opere Provvisorie", "Opere Ordinarie", "Grandi Opere"});
    C(T::Numero, "EditEx1", "Valore");

    P("Pan_ClasseCostr", "Classe d'uso");
    C(T::Gruppo, "RadioGroup5", "Classe d'uso", {"I", "II", "III", "IV"});
    C(T::Gruppo, "RadioGroup6", "Classe di duttilità", {"A", "B"});

    P("Pan_AzStrut", "Azioni sulla struttura");
    // Columns: page, caption, print box with its label, data file, text and two pictures. The last
    // four repeat the names in CampiAzioni, which the copies to and from the record use.
    const std::array<std::array<const char*, 8>, 3> az{{
        {"TabSheetNeve", "Carico Neve", "CheckBox7", "Stampa Carico Neve", "StaticText5", "RichEdit25", "StaticText9", "StaticText26"},
        {"TabSheetVento", "Azione del vento", "CheckBox15", "Stampa Azione del vento", "StaticText6", "RichEdit26", "StaticText27", "StaticText28"},
        {"TabSheetTermica", "Azione Termica", "CheckBox18", "Stampa Azione Termica", "StaticText7", "RichEdit27", "StaticText29", "StaticText30"},
    }};
    for (const auto& a : az) {
        G("PageControl5", a[0], a[1]);
        C(T::Spunta, a[2], a[3]);
        C(T::Nome, a[4], "File dati");
        C(T::Righe, a[5], "Descrizione");
        C(T::Nome, a[6], "Immagine 1");
        C(T::Nome, a[7], "Immagine 2");
    }
    G("PageControl5", "TabSheetSisma", "Azione sismica");
    C(T::Spunta, "CheckBox19", "Stampa Azione Sismica");
    C(T::Spunta, "CheckBox27", "Sisma Z presente");
    // The item's place is the zone number, with "NO" for zone 0, so the index is stored in the
    // record unchanged.
    C(T::Scelta, "cmbZona", "Zona sismica", {"NO", "1", "2", "3", "4"});
    C(T::Numero, "Edit_Q", "qx");
    C(T::Numero, "Edit_q0", "qy");
    C(T::Numero, "Edit_qz", "qz");
    C(T::Scelta, "cmbSuoloFond", "Categoria suolo", {"A", "B", "C", "D", "E", "S1-S2"});
    C(T::Numero, "Edit_Smorz", "Coeff. smorzamento viscoso");
    C(T::Numero, "Edit_CoeffTopo", "Fattore ampl. locale");
    C(T::Numero, "Edit_AliquotaG_SLU", "Aliquota acc. sismica (Ag) SLU");
    C(T::Numero, "Edit_AliquotaG_SLD", "Aliquota acc. sismica (Ag) SLD");
    C(T::Scelta, "ComboImport", "Categoria topografica", {"T1", "T2", "T3", "T4"});
    // Limit state, then the edits of ag, F0 and Tc*. EditSpettro holds the same edits in the same
    // order of states, and row k also selects the row of the coefficient captions.
    const std::array<std::array<const char*, 4>, 4> spettro{{{"SLV", "EditEx2", "EditEx3", "EditEx35"},
                                                            {"SLC", "EditEx65", "EditEx66", "EditEx67"},
                                                            {"SLD", "EditEx36", "EditEx53", "EditEx64"},
                                                            {"SLO", "EditEx68", "EditEx69", "EditEx70"}}};
    for (std::size_t k = 0; k < spettro.size(); ++k) {
        const auto& s = spettro[k];
        C(T::Numero, s[1], std::string(s[0]) + " - Aliquota acc. sism. (Ag)");
        C(T::Numero, s[2], std::string(s[0]) + " - F0");
        C(T::Numero, s[3], std::string(s[0]) + " - Tc* [s]");
        // With k = 0 and j = 5 the control is StaticText22 and its label "SLV - Coefficiente TB
        // (verticale)": 5 % 4 = 1 picks TB, and 5 is in the vertical half.
        for (std::size_t j = 0; j < 8; ++j)
            C(T::Nome, CoefficientiSpettroPagina[k][j],
              std::string(s[0]) + " - Coefficiente " + NomiCoefficientiSpettro[j % 4] +
                  (j < 4 ? " (orizzontale)" : " (verticale)"));
    }
    G("PageControl5", "TabSheet22", "Altro");
    C(T::Righe, "RichEdit24", "Descrizione");
    C(T::Nome, "StaticText25", "Immagine");

    // Adds the check lists of one panel, taking the rows of ListeSL in their order and opening
    // pages as they change.
    auto listeSL = [&](const char* pannello) {
        for (const auto& l : ListeSL()) {
            // One side is turned into a string so that the texts are compared and not the two
            // addresses.
            if (pannello != std::string(l.pannello))
                continue;
            if (*l.pagina) {
                const bool danno = l.danno;
                if (pag != l.pagina)
                    G("PageControlSL", l.pagina, danno ? "SLD" : "SLV");
            }
            C(T::ElencoSpunte, l.nome, l.etichetta, RiempiListaVerifiche(l.famiglia, l.tipo, l.danno));
        }
        // Without this, controls added after the lists would land on the last page opened.
        N();
    };
    // The flag is false for footings and piles, whose boxes lie directly on the panel; their rows
    // have no page name to open.
    auto listeSLE = [&](const char* pannello, bool pagine) {
        for (const auto& s : SpunteSLE()) {
            if (pannello != std::string(PannelloSLE(s.f)))
                continue;
            if (pagine && pag != s.pagina) {
                // The caption is the part of the page name after the last underscore:
                // "TabSheetSLE_Travi" gives "Travi".
                const std::string n = s.pagina;
                G("PageControlSLE", s.pagina, n.substr(n.rfind('_') + 1).c_str());
            }
            C(T::Spunta, s.nome, s.etichetta);
            // A second edit marks a stress row, so the first is labelled fck; otherwise the kind
            // of check chooses between the deflection ratio and the crack width.
            C(T::Numero, s.ed1, *s.ed2 ? "fck" : (s.v == report::VR_Deform ? "f/l" : "wk (mm)"));
            if (*s.ed2)
                C(T::Numero, s.ed2, "fyk");
        }
        N();
    };
    // The text shown in place of checks when a material is not in the report. Labels start out
    // hidden: PannelliIniziali sets their visibility to false.
    const std::string hint = "Non è stato scelto alcun materiale di tipo ";
    const std::string coda = ", non è quindi necessaria una compilazione da parte dell'utente di questa parte del programma.";
    P("Pan_ELCA_SLU", "Elementi in C.A.");
    C(T::Etichetta, "StaticText32", hint + "calcestruzzo" + coda);
    listeSL("Pan_ELCA_SLU");
    P("Pan_ELCA_SLE", "Elementi in C.A. (SLE)");
    C(T::Etichetta, "StaticText31", hint + "calcestruzzo" + coda);
    listeSLE("Pan_ELCA_SLE", true);
    P("Pan_ELAcc_SLU", "Elementi in Acciaio");
    C(T::Etichetta, "StaticText34", hint + "acciaio da carpenteria" + coda);
    for (const auto& l : ListeRisultati())
        if (std::string(l.pannello) == "Pan_ELAcc_SLU")
            C(T::ElencoSpunte, l.nome, l.etichetta, RiempiListaVerifiche(l.famiglia, l.tipo, false));
    P("Pan_ELLegno_SLU", "Elementi in Legno");
    C(T::Etichetta, "StaticText36", hint + "legno" + coda);
    for (const auto& l : ListeRisultati())
        if (std::string(l.pannello) == "Pan_ELLegno_SLU")
            C(T::ElencoSpunte, l.nome, l.etichetta, RiempiListaVerifiche(l.famiglia, l.tipo, false));
    P("Pan_ELMur_SLU", "Elementi in Muratura");
    C(T::Etichetta, "StaticText37", hint + "muratura" + coda);
    listeSL("Pan_ELMur_SLU");
    P("Pan_ELMurArm_SLU", "Elementi in Muratura Armata");
    C(T::Etichetta, "StaticText38", hint + "muratura" + coda);
    listeSL("Pan_ELMurArm_SLU");
    P("Pan_Solai_Slu", "SOLAI E BALCONI (SLU)");
    C(T::ElencoSpunte, "CheckListBox14", "Tipi di solaio", VociSolai());
    // Its items depend on the slab kind selected in the list above and are set by
    // MostraVerificheSolaio.
    C(T::ElencoSpunte, "CheckListBox26", "Verifiche");
    P("Pan_Solai_SLE", "SOLAI E BALCONI (SLE)");
    // These boxes are not rows of SpunteSLE: they have no limit edits beside them, and
    // ScriviVerificheSL sets them from one flag per combination instead of one cell per check.
    const std::array<std::array<const char*, 2>, 6> solaiSle{{{"CheckBox35", "Tensioni di esercizio - Frequente"},
                                                             {"CheckBox36", "Deformabilità - Frequente"},
                                                             {"CheckBox37", "Fessurazione - Frequente"},
                                                             {"CheckBox38", "Tensioni di esercizio - Quasi permanente"},
                                                             {"CheckBox39", "Deformabilità - Quasi permanente"},
                                                             {"CheckBox40", "Fessurazione - Quasi permanente"}}};
    for (const auto& s : solaiSle) C(T::Spunta, s[0], s[1]);
    P("Pan_Plinti_SLU", "Plinti");
    C(T::Etichetta, "StaticText42", hint + "calcestruzzo" + coda);
    listeSL("Pan_Plinti_SLU");
    P("Pan_Plinti_SLE", "Plinti (SLE)");
    C(T::Etichetta, "StaticText41", hint + "calcestruzzo" + coda);
    listeSLE("Pan_Plinti_SLE", false);
    P("Pan_Pali_SLU", "Pali di fondazione");
    C(T::Etichetta, "StaticText40", hint + "calcestruzzo" + coda);
    listeSL("Pan_Pali_SLU");
    P("Pan_Pali_SLE", "Pali di fondazione (SLE)");
    C(T::Etichetta, "StaticText39", hint + "calcestruzzo" + coda);
    listeSLE("Pan_Pali_SLE", false);

    P("Pan_VerGeo", "Verifiche geotecniche");
    C(T::Scelta, "ComboBox12", "Tipo Approccio", {"Approccio 1", "Approccio 2"});
    C(T::Spunta, "CheckBox61", "Stampa capitolo");
    // The place of an item is its index in VerGeo.ElemPresente, so the four must keep their order.
    C(T::ElencoSpunte, "CheckListBox20", "Elementi",
      {"Travi di fondazione", "Platee di fondazione", "Plinti", "Pali di fondazione"});

    P("Pan_SLD", "Verifica a Stato Limite di Danno");
    C(T::Spunta, "CheckBox6", "Esegui la verifica");
    C(T::Spunta, "CheckBox28", "Effettuare anche in termini di resistenza");
    C(T::Contatore, "SpinEdit5", "Numero tamponamenti", {}, 1, 5);
    C(T::Testo, "Edit37", "Valore limite");
    C(T::Scelta, "ComboBox2", "Valore limite spost. orizz. perc. risp. alt. piano");
    // Five pages are described whatever the counter says; SpinEdit5Change hides the ones beyond
    // the chosen number.
    for (std::size_t k = 0; k < PagineTamp.size(); ++k) {
        G("PageControl20", PagineTamp[k], ("Tamp" + std::to_string(k + 1)).c_str());
        C(T::Righe, DescrTamp[k], "Descrizione tamponamento");
    }

    P("Pan_TipoAnal", "Tipo di Analisi");
    C(T::Opzione, "RadioButton1", "Strutture in C.A. - Legno - Acciaio");
    C(T::Gruppo, "RadioGroup7", "Tipo di analisi sismica orizzontale", {"Statica Equivalente", "Dinamica"});
    C(T::Gruppo, "RadioGroup8", "Tipo di analisi sismica verticale", {"Statica Equivalente", "Dinamica"});
    C(T::Opzione, "RadioButton2", "Strutture in muratura");
    C(T::Gruppo, "RadioGroup9", "Tipo di analisi sismica", {"Statica Equivalente", "Dinamica", "Statica non Lineare"});
    C(T::Gruppo, "RadioGroup10", "Discretizzazione", {"Mesh", "Telaio"});
    C(T::Righe, "RichEdit22", "Descrizione");

    P("Pan_TeoriaVer", "Teoria Verifiche Stati Limite");
    C(T::Righe, "RichEdit28", "Descrizione");
    P("Pan_CondCar", "Combinazioni di carico adottate");
    C(T::Righe, "RichEdit29", "Descrizione");

    P("Pan_InfCodCalc", "Informazioni codici di calcolo");
    C(T::Testo, "Edit32", "Nome software");
    C(T::Testo, "Edit33", "Versione");
    C(T::Testo, "Edit34", "Casa produttrice");
    C(T::Testo, "Edit35", "Indirizzo");
    C(T::Righe, "RichEdit21", "Descrizione del software");

    P("Pan_RespComp", "Responsabilità e competenze");
    P("Pan_Validita", "Test di validazione");
    C(T::Etichetta, "StaticTextValid", "I test di validazione del codice di calcolo entrano nella relazione.");
    P("Pan_Risultati", "Riassunto dei risultati");
    // This list and the tabs below show the same views in the same order, and MostraScheda keeps
    // the selection of the two in step.
    C(T::ElencoSpunte, "CheckListBox6", "Viste");
    C(T::Schede, "TabControl9", "Viste");
    C(T::Righe, "RichEdit32", "Descrizione");
    P("Pan_Alleg", "Allegati");
    C(T::ElencoSpunte, "CheckListBox15", "Allegati", VociAllegati());
    C(T::Elenco, "ListBox7", "Altri allegati");
    return t;
}

const TTabelle& Tabelle()
{
    // Built on first use and kept until the program ends, so the pointers that Controllo hands out
    // stay valid.
    static const TTabelle t = CostruisciTabelle();
    return t;
}

// Line lists as their editor shows them: the stored lines without the
// spare last element.
std::vector<std::string> Mostra(const std::vector<std::string>& l)
{
    // A stored list of "a", "b" and the spare element shows "a" and "b"; one element alone is just
    // the spare, so nothing is shown.
    if (l.size() <= 1)
        return {};
    return {l.begin(), l.end() - 1};
}
// The first `n` lines of a stored list (the tabbed editors keep a count).
std::vector<std::string> PrimeRighe(const std::vector<std::string>& l, int n)
{
    std::vector<std::string> out;
    // A count larger than the list is cut to the list, and zero or less gives no lines.
    for (int i = 0; i < n && i < static_cast<int>(l.size()); ++i) out.push_back(l[static_cast<std::size_t>(i)]);
    return out;
}
// "..." is the caption of a picture or data file that has not been chosen, so it counts as no
// name, like the empty text.
bool PieneNome(const std::string& s) { return !s.empty() && s != "..."; }
// Exact comparison, first match. The -1 for no match is also the value that stands for no
// selection, so the result can go straight into Indici.
int CercaTesto(const VS& voci, const std::string& s)
{
    for (std::size_t i = 0; i < voci.size(); ++i)
        if (voci[i] == s)
            return static_cast<int>(i);
    return -1;
}
template <class V>
void Ridimensiona(V& v, std::size_t n)
{
    // Counts already there survive the change, new places are 0 and places past the new end are
    // dropped.
    v.resize(n, 0);
}
// Reads the digits at the start: "25 mm" gives 25 and "12.5" gives 12. An empty text, a leading
// space, or a number too large for 32 bits gives 0.
int32_t IntDa(const std::string& s)
{
    int32_t v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() ? v : 0;
}

// A tabbed editor of views (levels, sections, axonometric and other views).
template <class TVista>
void TabsAVar(const TPannelliOvrum& p, const char* schede, const char* righe, const char* nome, int capRighe,
              int32_t numero, vantor::TVetInteger& numLinee, std::array<TVista, TDescrGeom::MaxViste>& viste,
              const std::array<std::string, 31>& nomi, const std::array<std::string, 31>& imm,
              std::string TVista::*campoNome)
{
    // Stores the tabbed editor from two sources: the page shown is read from the controls, and the
    // others from the window's arrays that LasciaScheda keeps. The arrays of names and pictures
    // count from 1, the views of the record from 0.
    const auto& tabs = p.VociDi(schede);
    const int k = std::max(0, p.Indice(schede));
    // One place more than the tabs, because page k keeps its line count at k + 1. Place 0 belongs
    // to no page.
    Ridimensiona(numLinee, tabs.size() + 1);
    // The count is of the lines as stored, a long line going on over more.
    const auto linee = RigheNelCampo(p.Linee(righe), capRighe);
    if (static_cast<std::size_t>(k) + 1 < numLinee.size())
        numLinee[static_cast<std::size_t>(k) + 1] = static_cast<int32_t>(linee.size());
    // Only the text of the page shown is written; texts of other pages went into the record when
    // they were left.
    if (k < TDescrGeom::MaxViste)
        viste[static_cast<std::size_t>(k)].Descr = ListaRighe(linee, capRighe);
    // With a single view the controls hold the whole state, so the arrays are not consulted.
    if (numero == 1) {
        if (!tabs.empty())
            viste[0].*campoNome = Corta(tabs[0], 255);
        viste[0].Immagine = Corta(p.Testo(nome), 250);
    } else if (numero >= 2) {
        // First the arrays for the whole set, then the page shown on top of them. The order
        // counts: the arrays may still hold the old name or picture of the page being edited, and
        // copying them last would undo the edit.
        for (int i = 1; i <= numero && i <= TDescrGeom::MaxViste; ++i) {
            viste[static_cast<std::size_t>(i - 1)].Immagine = Corta(imm[static_cast<std::size_t>(i)], 250);
            viste[static_cast<std::size_t>(i - 1)].*campoNome = Corta(nomi[static_cast<std::size_t>(i)], 255);
        }
        if (k < TDescrGeom::MaxViste) {
            viste[static_cast<std::size_t>(k)].Immagine = Corta(p.Testo(nome), 250);
            if (static_cast<std::size_t>(k) < tabs.size())
                viste[static_cast<std::size_t>(k)].*campoNome = Corta(tabs[static_cast<std::size_t>(k)], 255);
        }
    }
}
template <class TVista>
void TabsAEdit(TPannelliOvrum& p, const char* contatore, const char* schede, const char* righe, const char* nome,
               int32_t numero, const vantor::TVetInteger& numLinee, const std::array<TVista, TDescrGeom::MaxViste>& viste,
               std::array<std::string, 31>& nomi, std::array<std::string, 31>& imm, std::string TVista::*campoNome)
{
    // The opposite way of TabsAVar: names and pictures of the pages go to the window's arrays, and
    // the first page alone goes to the controls. Other texts stay in the record until MostraScheda
    // fetches them.
    p.Indici[contatore] = numero;
    // Place 1 is the count of the first page. A count vector without it means that no text was
    // saved, so the editor is left empty.
    p.Righe[righe] = numLinee.size() > 1 ? PrimeRighe(viste[0].Descr, numLinee[1]) : std::vector<std::string>{};
    VS tabs;
    for (int i = 1; i <= numero && i <= TDescrGeom::MaxViste; ++i) {
        imm[static_cast<std::size_t>(i)] = viste[static_cast<std::size_t>(i - 1)].Immagine;
        nomi[static_cast<std::size_t>(i)] = viste[static_cast<std::size_t>(i - 1)].*campoNome;
        tabs.push_back(viste[static_cast<std::size_t>(i - 1)].*campoNome);
    }
    p.Testi[nome] = PieneNome(viste[0].Immagine) ? viste[0].Immagine : "...";
    p.Voci[schede] = tabs;
    // The first tab is selected, in agreement with the text and picture just loaded.
    p.Indici[schede] = tabs.empty() ? -1 : 0;
}

// The controls of one action: data file, description and two pictures. CopiaPannelli and VarToEdit
// take rows 0, 1 and 2 as snow, wind and temperature, so the order of the table is fixed.
struct TAzioneCampi {
    const char *file, *righe, *imm1, *imm2;
};
constexpr std::array<TAzioneCampi, 3> CampiAzioni{{{"StaticText5", "RichEdit25", "StaticText9", "StaticText26"},
                                                   {"StaticText6", "RichEdit26", "StaticText27", "StaticText28"},
                                                   {"StaticText7", "RichEdit27", "StaticText29", "StaticText30"}}};

// The edits of ag, F0, Tc* of SLV, SLC, SLD, SLO on the spectrum page.
constexpr std::array<std::array<const char*, 3>, 4> EditSpettro{{{"EditEx2", "EditEx3", "EditEx35"},
                                                                 {"EditEx65", "EditEx66", "EditEx67"},
                                                                 {"EditEx36", "EditEx53", "EditEx64"},
                                                                 {"EditEx68", "EditEx69", "EditEx70"}}};

// The slab-kind codes of the slab list's items.
uint8_t CodiceSolaio(std::size_t i)
{
    // Past the end of the kinds it returns 3, the value that the record uses for a slab kind that
    // is not ticked.
    const auto& v = VociTipiSolaio();
    return i < v.size() ? static_cast<uint8_t>(v[i].codice) : 3;
}

// The steel and timber entries whose kind of check the results hold, in
// the order of the lists' items.
constexpr std::array<int, 12> OrdineAcciaio{9, 10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8};
// Position is the item of the list, value the entry in the result block. Timber item 2 reads entry
// 19 and item 5 reads entry 0. A list with more items than the table gets no result for the extra
// ones.
constexpr std::array<int, 20> OrdineLegno{15, 16, 19, 17, 18, 0, 1, 4, 2, 3, 5, 6, 9, 7, 8, 10, 11, 14, 12, 13};
int32_t ConteggioVoce(const std::vector<uint8_t>& blocco, int voce)
{
    int32_t n = 0;
    // Entries take 12 bytes and the count is the 4-byte integer at offset 8. For entry 9 that is 9
    // x 12 + 8 = 116, so bytes 116 to 119 are read. A block too short for the entry counts as no
    // checks.
    const std::size_t pos = static_cast<std::size_t>(voce) * 12 + 8;
    if (pos + 4 <= blocco.size())
        std::memcpy(&n, blocco.data() + pos, 4);
    return n;
}

} // namespace

const std::vector<TDescrPannello>& Pannelli() { return Tabelle().pannelli; }
const std::vector<TDescrPagina>& PaginePannelli() { return Tabelle().pagine; }
const std::vector<TDescrControllo>& ControlliPannelli() { return Tabelle().controlli; }

// A linear search by name over the shared table. The pointer refers to that table, so callers must
// not free it, and must test for null when the name may be that of a page.
const TDescrControllo* Controllo(const std::string& nome)
{
    for (const auto& c : ControlliPannelli())
        if (c.nome == nome)
            return &c;
    return nullptr;
}

const std::string& TPannelliOvrum::Testo(const std::string& n) const
{
    // Looks up without inserting, so reading a control that was never set does not create it. An
    // unknown name reads as an empty text, and the result is a reference that later changes to the
    // same entry will show through.
    const auto i = Testi.find(n);
    return i == Testi.end() ? TestoVuotoPannelli : i->second;
}
const std::vector<std::string>& TPannelliOvrum::Linee(const std::string& n) const
{
    const auto i = Righe.find(n);
    return i == Righe.end() ? VociVuotePannelli : i->second;
}
bool TPannelliOvrum::Spunta(const std::string& n) const
{
    const auto i = Spunte.find(n);
    // A control without an entry counts as not ticked.
    return i != Spunte.end() && i->second;
}
int TPannelliOvrum::Indice(const std::string& n) const
{
    const auto i = Indici.find(n);
    // The value -1 covers both an unknown control and one without a selection. Counters are kept
    // in the same map, so for them this is the number shown.
    return i == Indici.end() ? -1 : i->second;
}
const std::vector<std::string>& TPannelliOvrum::VociDi(const std::string& n) const
{
    const auto i = Voci.find(n);
    return i == Voci.end() ? VociVuotePannelli : i->second;
}
std::vector<bool> TPannelliOvrum::SpunteDi(const std::string& n) const
{
    // The result has as many ticks as the list has items, whatever is stored: missing ticks read
    // as false and surplus ones are ignored. Callers can therefore walk items and ticks with one
    // index.
    std::vector<bool> s(VociDi(n).size(), false);
    const auto i = SpunteVoci.find(n);
    if (i != SpunteVoci.end())
        for (std::size_t k = 0; k < s.size() && k < i->second.size(); ++k) s[k] = i->second[k];
    return s;
}
bool TPannelliOvrum::Abilitato(const std::string& n) const
{
    const auto i = Abilitati.find(n);
    // The default is the reverse of Spunta: a control is enabled until a handler says otherwise,
    // so only the exceptions need an entry.
    return i == Abilitati.end() || i->second;
}
std::string TPannelliOvrum::VoceScelta(const std::string& n) const
{
    const int i = Indice(n);
    const auto& v = VociDi(n);
    // Empty both without a selection and when the index no longer fits the items, which can happen
    // after a list has been replaced.
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : std::string();
}

std::string TestoNumero(double v)
{
    char b[64];
    // Writes the shortest text that reads back as the same value, with a decimal point whatever
    // the system's language settings.
    const auto r = std::to_chars(b, b + sizeof b, v);
    return std::string(b, r.ptr);
}
std::string TestoNumero(float v)
{
    char b[64];
    // The separate overload for single precision matters: 0.6f is written "0.6" here, while
    // widened to double it would come out as 0.6000000238418579.
    const auto r = std::to_chars(b, b + sizeof b, v);
    return std::string(b, r.ptr);
}
double LeggiNumero(const std::string& s, bool* ok)
{
    // Accepts surrounding spaces and a leading plus sign, which the standard conversion refuses by
    // itself.
    std::string_view t(s);
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text has to be a number: "2.5 m" and "1,5" are refused rather than read as 2.5 and
    // 1. A refused text gives 0, so a caller that must tell it from a real zero passes `ok`.
    const bool buono = !t.empty() && r.ec == std::errc() && r.ptr == t.data() + t.size();
    if (ok)
        *ok = buono;
    return buono ? v : 0.0;
}

TPannelliOvrum PannelliIniziali()
{
    // Gives each described control an entry in the map that suits its kind, so a new line in
    // CostruisciTabelle gets its starting value without changes here.
    TPannelliOvrum p;
    const VS province = CaricaProvince();
    for (const auto& c : ControlliPannelli()) {
        switch (c.tipo) {
        case T::Etichetta:
            p.Visibili[c.nome] = false;
            break;
        case T::Testo:
        case T::Numero:
        // A free choice stores the typed text, while the plain choices handled by the default case
        // store the index of an item.
        case T::SceltaLibera:
            p.Testi[c.nome] = "";
            break;
        case T::Nome:
            p.Testi[c.nome] = "...";
            break;
        case T::Righe:
            p.Righe[c.nome] = {};
            break;
        case T::Spunta:
        case T::Opzione:
            p.Spunte[c.nome] = false;
            break;
        case T::Contatore:
            // A counter starts at its least value and not at -1, because the number of pages is
            // computed from it.
            p.Indici[c.nome] = c.minimo;
            break;
        case T::Schede:
            p.Voci[c.nome] = c.voci;
            p.Indici[c.nome] = c.voci.empty() ? -1 : 0;
            break;
        case T::ElencoSpunte:
            p.Voci[c.nome] = c.voci;
            p.SpunteVoci[c.nome] = std::vector<bool>(c.voci.size(), false);
            break;
        // Choices, groups and lists: the items as described and nothing selected.
        default:
            p.Voci[c.nome] = c.voci;
            p.Indici[c.nome] = -1;
            break;
        }
    }
    // The site's province and those of the four parties share one list. This must come after the
    // loop, which gives these controls their empty description items.
    for (const char* n : {"ComboBox8", "ComboBox5", "ComboBox6", "ComboBox3", "ComboBox7"}) p.Voci[n] = province;
    // Page titles live in Testi under the page's name, next to the texts of the controls. That is
    // what lets a page be renamed and its title saved like any text.
    for (const auto& g : PaginePannelli()) p.Testi[g.nome] = g.titolo;
    p.Spunte["RadioButton1"] = true;
    // The serviceability limits a report starts from (the same under both
    // codes); the summary keeps no cell for them.
    for (const auto& [n, v] : std::vector<std::pair<const char*, double>>{
             {"EditEx4", 0.60}, {"EditEx5", 0.80}, {"EditEx6", 0.01}, {"EditEx11", 0.01}, {"EditEx12", 0.40},
             {"EditEx13", 0.45}, {"EditEx14", 0.80}, {"EditEx15", 0.01}, {"EditEx16", 0.30}, {"EditEx8", 0.60},
             {"EditEx17", 0.80}, {"EditEx21", 0.45}, {"EditEx22", 0.80}, {"EditEx24", 0.20}, {"EditEx30", 0.40},
             {"EditEx34", 0.30}})
        p.Testi[n] = TestoNumero(v);
    // The whole arrays get the placeholder, including place 0 that the pages do not use, so a page
    // added later starts with no picture.
    for (auto* a : {&p.ImmLivelli, &p.ImmSez, &p.ImmAss, &p.ImmAlt}) a->fill("...");
    p.ImmStrati.fill("...");
    return p;
}

const std::vector<std::string>& DidascalieImmagini()
{
    // Worked out once from the control table: captions of kind Nome, less the three data files and
    // the spectrum coefficients, which share the same kind.
    static const std::vector<std::string> d = [] {
        std::vector<std::string> v;
        // Not the actions' data files and not the seismic page's spectrum
        // coefficients, which name no picture.
        auto coefficiente = [](const std::string& n) {
            for (const auto& stato : CoefficientiSpettroPagina)
                for (const char* c : stato)
                    if (n == c)
                        return true;
            return false;
        };
        for (const auto& c : ControlliPannelli())
            if (c.tipo == TTipoControllo::Nome && c.nome != "StaticText5" && c.nome != "StaticText6" &&
                c.nome != "StaticText7" && !coefficiente(c.nome))
                v.push_back(c.nome);
        return v;
    }();
    return d;
}

void RadioGroup1Click(TPannelliOvrum& p, int classeDutt)
{
    // Without a kind of structure the lists stay as they are. Otherwise the three are reloaded
    // together, since their old selections mean nothing in the new lists.
    const int tipo = p.Indice("RadioGroup1");
    if (tipo < 0)
        return;
    const auto t = CaricaTipologieStrutturali(tipo, classeDutt);
    p.Voci["ListBox1"] = t.edificio;
    p.Voci["ListBox9"] = t.strutturale;
    p.Voci["ListBox8"] = t.collasso;
    // The building type gets its first item, while the structural type and the collapse mode must
    // be chosen by the user.
    p.Indici["ListBox1"] = t.edificio.empty() ? -1 : 0;
    p.Indici["ListBox9"] = p.Indici["ListBox8"] = -1;
    // The free description is open for "Altro" alone, the item at index 5.
    p.Abilitati["Edit22"] = tipo == 5;
}

void RadioGroup5Click(TPannelliOvrum& p)
{
    const int classe = p.Indice("RadioGroup5");
    if (classe < 0)
        return;
    const bool alta = classe >= 2;
    p.Abilitati["CheckBox28"] = alta;
    p.Spunte["CheckBox28"] = alta;
}

void CheckBox6Click(TPannelliOvrum& p)
{
    // The damage check governs its dependent controls. The limit needs a second condition as well:
    // the infill kind must be one whose limit is typed.
    const bool on = p.Spunta("CheckBox6");
    for (const char* n : {"CheckBox28", "ComboBox2", "RichEdit23"}) p.Abilitati[n] = on;
    p.Abilitati["Edit37"] = on && LimiteDigitato(p);
}

// Tells whether the user types the limit. With items loaded it compares the text of the choice,
// because the place of an entry differs between the building codes.
bool LimiteDigitato(const TPannelliOvrum& p)
{
    // Without its items the list is the one of the 2008 code, where the
    // infills designed not to be damaged come second.
    if (p.VociDi("ComboBox2").empty())
        return p.Indice("ComboBox2") == 1;
    return p.VoceScelta("ComboBox2") == TamponamentiSenzaDanni;
}

void ComboBox2Change(TPannelliOvrum& p, vantor::TNormativa normativa)
{
    // Each kind its code's limit, per mille of the storey height: the 2018
    // code has ductile infills (7.5) and stricter masonry (2, 3) where the
    // 2008 code had 3 and 4; a limit by the list's place would give an
    // ordinary masonry building of the 2018 code twice its limit.
    const auto voci = VociValoreLimiteSLD(normativa);
    const int i = p.Indice("ComboBox2");
    // Without a valid selection the text in Edit37 is left as it was, but its enabled state is
    // still brought up to date below.
    if (i >= 0 && i < static_cast<int>(voci.size()))
        p.Testi["Edit37"] = voci[static_cast<std::size_t>(i)].codice;
    p.Abilitati["Edit37"] = LimiteDigitato(p);
}

void SpinEdit5Change(TPannelliOvrum& p)
{
    const int n = p.Indice("SpinEdit5");
    // The first page is not touched, as the count is at least 1. With a count of 3, pages 1 and 2
    // are visible and 3 and 4 hidden; their texts stay in the state.
    for (std::size_t k = 1; k < PagineTamp.size(); ++k) p.Visibili[PagineTamp[k]] = static_cast<int>(k) < n;
}

bool RinominaTamponamento(TPannelliOvrum& p, const std::string& pagina, const std::string& nome)
{
    // Refuses an empty name and pages that are not infills. The new title is what CopiaPannelli
    // saves as NomeTamp, cut to 36 characters.
    if (nome.empty() || std::find(PagineTamp.begin(), PagineTamp.end(), pagina) == PagineTamp.end())
        return false;
    p.Testi[pagina] = nome;
    return true;
}

std::vector<std::string> SpunteVerificheSLE()
{
    std::vector<std::string> v;
    // The names come in table order, for callers that want to tell these boxes from the rest.
    for (const auto& s : SpunteSLE()) v.push_back(s.nome);
    return v;
}

bool SpuntaVerificaSLE(TPannelliOvrum& p, const std::string& spunta)
{
    const auto& l = SpunteSLE();
    const auto s = std::find_if(l.begin(), l.end(), [&](const TSpuntaSLE& x) { return spunta == x.nome; });
    // False means that the name is not one of the serviceability boxes and that nothing was
    // changed.
    if (s == l.end())
        return false;
    const bool on = p.Spunta(spunta);
    // The limits can be edited while their check is ticked. Unticking disables them without
    // erasing the figures, so ticking again brings them back.
    p.Abilitati[s->ed1] = on;
    if (*s->ed2)
        p.Abilitati[s->ed2] = on;
    return true;
}

void RadioGroup4Click(TPannelliOvrum& p)
{
    // Years for temporary, ordinary and large works in the order of the group's items: "Opere
    // Ordinarie", index 1, writes "50". The user can still change the figure, which is saved apart
    // from the index.
    static constexpr std::array<int, 3> anni{10, 50, 100};
    const int i = p.Indice("RadioGroup4");
    if (i >= 0 && i < static_cast<int>(anni.size()))
        p.Testi["EditEx1"] = std::to_string(anni[static_cast<std::size_t>(i)]);
}

void TipoAnalisiClick(TPannelliOvrum& p)
{
    // The frame option wins if both are set, so just one set of groups can be open.
    const bool telai = p.Spunta("RadioButton1"), muratura = !telai && p.Spunta("RadioButton2");
    p.Abilitati["RadioGroup7"] = p.Abilitati["RadioGroup8"] = telai;
    p.Abilitati["RadioGroup9"] = muratura;
    // The choice between mesh and frame applies to the third masonry analysis, "Statica non
    // Lineare", at index 2.
    p.Abilitati["RadioGroup10"] = muratura && p.Indice("RadioGroup9") == 2;
}

void CheckListBox2ClickCheck(TPannelliOvrum& p, int voce)
{
    auto& s = p.SpunteVoci["CheckListBox2"];
    // Items other than the first two have no counterpart and are left alone. The size test covers
    // a list that has not been filled yet.
    if ((voce != 0 && voce != 1) || s.size() < 2)
        return;
    // The first two items exclude each other: the one not clicked takes the opposite tick, so
    // ticking 0 clears 1 and clearing 0 ticks 1. It must run after the clicked item has its new
    // value.
    s[static_cast<std::size_t>(1 - voce)] = !s[static_cast<std::size_t>(voce)];
}

void CheckListBox15Click(TPannelliOvrum& p)
{
    const auto s = p.SpunteDi("CheckListBox15");
    // Item 6 is "Altro"; while it is ticked the user's own list and its buttons are open.
    const bool altro = s.size() > 6 && s[6];
    for (const char* n : {"ListBox7", "SpeedButton3", "SpeedButton35", "SpeedButton36"}) p.Abilitati[n] = altro;
}

void AggiungiAllegato(TPannelliOvrum& p, const std::string& nome) { p.Voci["ListBox7"].push_back(nome); }

bool RinominaAllegato(TPannelliOvrum& p, const std::string& nome)
{
    auto& v = p.Voci["ListBox7"];
    const int i = p.Indice("ListBox7");
    // Nothing happens without a selection; the result tells the caller whether the list changed.
    if (i < 0 || i >= static_cast<int>(v.size()))
        return false;
    v[static_cast<std::size_t>(i)] = nome;
    return true;
}

bool EliminaAllegato(TPannelliOvrum& p)
{
    auto& v = p.Voci["ListBox7"];
    const int i = p.Indice("ListBox7");
    if (i < 0 || i >= static_cast<int>(v.size()))
        return false;
    v.erase(v.begin() + i);
    // The selection is cleared, because the same index would now point at the attachment after the
    // deleted one.
    p.Indici["ListBox7"] = -1;
    return true;
}

bool CopiaDatiProgettista(TPannelliOvrum& p, const std::string& pagina)
{
    const auto& s = SchedeSoggetti();
    const auto d = std::find_if(s.begin(), s.end(), [&](const TSchedaSoggetto& x) { return pagina == x.pagina; });
    // The result is false for unknown pages and for the first two rows, the client and the
    // designer, who is the source of the copy.
    if (d == s.end() || d - s.begin() < 2)
        return false;
    const auto& o = s[1];
    // The texts are copied control to control, so the record sees them at the next EditToVar.
    // Existing texts of the target are overwritten, even by empty ones.
    for (auto [da, a] : {std::pair{o.qual, d->qual}, {o.nome, d->nome}, {o.ind, d->ind}, {o.citta, d->citta},
                         {o.tel, d->tel}})
        p.Testi[a] = p.Testo(da);
    // The province goes by index, which is right because the province boxes are given the same
    // list.
    p.Indici[d->prov] = p.Indice(o.prov);
    return true;
}

void SpeedButton37Click(TPannelliOvrum& p, const TOvrum& r)
{
    // Searches for the zone number as text: zone 2 finds "2". A number that is not among the items
    // clears the selection.
    p.Indici["cmbZona"] = CercaTesto(p.VociDi("cmbZona"), std::to_string(r.ZonaSismica));
}

bool VoceAltroScelta(const TPannelliOvrum& p, const std::string& lista)
{
    // Limited to the three typology lists; the same text in another list does not count.
    return (lista == "ListBox1" || lista == "ListBox9" || lista == "ListBox8") &&
           p.VoceScelta(lista) == VoceAltroTipologie;
}

bool NomeVoceAltro(TPannelliOvrum& p, const std::string& lista, const std::string& nome)
{
    if (nome.empty() || !VoceAltroScelta(p, lista))
        return false;
    // VoceAltroScelta has already proved that the selection is a valid place, so the item can be
    // replaced directly. The new name takes the place of the generic entry, and the index that is
    // saved stays the same.
    p.Voci[lista][static_cast<std::size_t>(p.Indice(lista))] = nome;
    return true;
}

void AggiornaStatoGestori(TPannelliOvrum& p)
{
    // Enabled and visible states are not part of the record, so they are worked out again from the
    // loaded values by running the handlers. RadioGroup5Click is not among them: it would replace
    // the strength tick that has just been loaded.
    CheckBox6Click(p);
    for (const auto& s : SpunteSLE()) SpuntaVerificaSLE(p, s.nome);
    TipoAnalisiClick(p);
    CheckListBox15Click(p);
    SpinEdit5Change(p);
}

namespace {

// This order is shared with VoceMiscela: control i is stored in array i there. The two lists must
// be changed together, or a mix would be saved under the wrong quantity.
const std::array<const char*, 8> ControlliMiscela{"ComboBox4", "ComboBox11", "Edit38", "Edit42",
                                                  "Edit43",    "Edit44",     "ComboBox13", "SpinEdit7"};
const std::array<const char*, 4> EditMaltaAllet{"Edit15", "Edit20", "Edit40", "Edit41"};

} // namespace

void SpuntaTipoMateriale(TPannelliOvrum& p, const std::string& spunta)
{
    // Each material box with the list it opens. A name that is not here makes the call do nothing.
    static const std::map<std::string, std::string> liste{{"CheckBox1", "LB_Mat_Cls"},
                                                          {"CheckBox2", "LB_Mat_AccArm"},
                                                          {"CheckBox3", "LB_Mat_AccCar"},
                                                          {"CheckBox4", "LB_Mat_Leg"},
                                                          {"CheckBox13", "LB_Mat_Mur"}};
    const auto l = liste.find(spunta);
    if (l == liste.end())
        return;
    const bool on = p.Spunta(spunta);
    p.Abilitati[l->second] = on;
    for (const auto& t : TipiMaterialePannello)
        if (spunta == t.spunta) {
            // The add button follows the box of its kind at once; the delete button also needs a
            // selected line.
            p.Abilitati[t.aggiungi] = on;
            // With no line selected the delete button keeps its state.
            if (p.Indice(t.lista) >= 0)
                p.Abilitati[t.elimina] = on;
        }
    if (spunta == "CheckBox1")
        for (const char* n : ControlliMiscela) p.Abilitati[n] = on;
    if (spunta == "CheckBox3") {
        // The bedding mortar belongs to structural steel, so its box opens with that kind.
        // SpuntaMalta has to come after, because it reads the enabled state just written.
        p.Abilitati["CheckBox49"] = on;
        SpuntaMalta(p, "CheckBox49");
    }
    if (spunta == "CheckBox4") {
        // The timber coefficient and service class also need at least one line in the list: with
        // none there is no page they could describe.
        const bool legno = on && !p.VociDi("LB_Mat_Leg").empty();
        p.Abilitati["Edit27"] = legno;
        p.Abilitati["ComboBox1"] = legno;
    }
}

void SpuntaMalta(TPannelliOvrum& p, const std::string& spunta)
{
    if (spunta == "CheckBox48") {
        const bool on = p.Spunta("CheckBox48");
        for (const char* n : {"Edit2", "Edit39", "Edit12"}) p.Abilitati[n] = on;
    } else if (spunta == "CheckBox49") {
        // The edits need both the tick and an enabled box. A box left ticked while structural
        // steel is off therefore keeps its edits closed, and they open again when the steel is
        // ticked.
        const bool on = p.Spunta("CheckBox49") && p.Abilitato("CheckBox49");
        for (const char* n : EditMaltaAllet) p.Abilitati[n] = on;
    }
}

namespace {

std::array<std::string, TPannelliOvrum::MaxMiscele>* VoceMiscela(TPannelliOvrum& p, std::size_t i)
{
    // Index i follows ControlliMiscela and must be below 8; it is not checked. Returning the
    // array, not the element, lets the caller choose the page.
    std::array<std::string, TPannelliOvrum::MaxMiscele>* v[] = {&p.TipoCemento, &p.Consistenza, &p.Cemento,
                                                                 &p.SabbiaCongl, &p.Ghiaia,      &p.AcquaCongl,
                                                                 &p.classeEspo,  &p.dimMAxAgg};
    return v[i];
}

} // namespace

void LasciaSchedaMateriale(TPannelliOvrum& p, const std::string& schede, int k)
{
    // Leaves without storing for a page that does not exist or lies beyond the places kept for
    // mixes, so the index -1 of an empty tab control can be passed in directly.
    if (k < 0 || k >= TPannelliOvrum::MaxMiscele || k >= static_cast<int>(p.VociDi(schede).size()))
        return;
    const auto e = static_cast<std::size_t>(k);
    if (schede == "TabControl7") {
        // Everything is stored as text: the counter as its number, a choice as the text of its
        // item and an edit as typed. The record keeps the same form, so saving needs no
        // conversion.
        for (std::size_t i = 0; i < ControlliMiscela.size(); ++i) {
            const std::string n = ControlliMiscela[i];
            std::string v;
            if (n == "SpinEdit7")
                v = std::to_string(p.Indice(n));
            else if (n.rfind("ComboBox", 0) == 0)
                v = p.VoceScelta(n);
            else
                v = p.Testo(n);
            (*VoceMiscela(p, i))[e] = v;
        }
    } else if (schede == "TabControl6") {
        // The timber page has a single value, its coefficient.
        p.KMod[e] = p.Testo("Edit27");
    }
}

void MostraSchedaMateriale(TPannelliOvrum& p, const std::string& schede, int k)
{
    if (k < 0 || k >= static_cast<int>(p.VociDi(schede).size()))
        return;
    p.Indici[schede] = k;
    // A page beyond the places kept can be shown, but with empty controls. The index 0 used for it
    // below is a mere filler, because the arrays are not read in that case.
    const bool conVoce = k < TPannelliOvrum::MaxMiscele;
    const auto e = static_cast<std::size_t>(conVoce ? k : 0);
    if (schede == "TabControl7") {
        for (std::size_t i = 0; i < ControlliMiscela.size(); ++i) {
            const std::string n = ControlliMiscela[i];
            const std::string v = conVoce ? (*VoceMiscela(p, i))[e] : std::string();
            // An empty stored size reads as 0 and is raised to 1, the least value of the counter.
            if (n == "SpinEdit7")
                p.Indici[n] = std::clamp(IntDa(v), 1, 1000);
            else if (n.rfind("ComboBox", 0) == 0)
                p.Indici[n] = CercaTesto(p.VociDi(n), v);
            else
                p.Testi[n] = v;
        }
    } else if (schede == "TabControl6") {
        p.Testi["Edit27"] = conVoce ? p.KMod[e] : std::string();
    }
}

// One row per kind: box, list, add and delete buttons, tabs and the editor's type.
// EliminaMateriale uses the row number to pick the usage flags, so the order of the rows matters.
// The kinds without a description per material have no tabs.
const std::array<TTipoMaterialePannello, 5> TipiMaterialePannello{{
    {"CheckBox1", "LB_Mat_Cls", "SpeedButton18", "SpeedButton19", "TabControl7", vantor2::TTipoMateriale::Cls},
    {"CheckBox2", "LB_Mat_AccArm", "SpeedButton20", "SpeedButton21", "", vantor2::TTipoMateriale::AcciaioArmature},
    {"CheckBox3", "LB_Mat_AccCar", "SpeedButton22", "SpeedButton23", "", vantor2::TTipoMateriale::AcciaioCarpenteria},
    {"CheckBox4", "LB_Mat_Leg", "SpeedButton24", "SpeedButton25", "TabControl6", vantor2::TTipoMateriale::Legno},
    {"CheckBox13", "LB_Mat_Mur", "SpeedButton26", "SpeedButton27", "", vantor2::TTipoMateriale::Muratura},
}};

namespace {

const TTipoMaterialePannello* TipoDellaLista(const std::string& lista)
{
    // The pointer refers into the table itself, which is what allows a caller to derive the row
    // number from it.
    for (const auto& t : TipiMaterialePannello)
        if (lista == t.lista)
            return &t;
    return nullptr;
}

// The first place with a material, -1 none.
int PrimoPosto(const std::vector<std::string>& voci)
{
    // Lists may have gaps, since a deleted material leaves its place empty; the first tab to show
    // is therefore not necessarily tab 0.
    for (std::size_t i = 0; i < voci.size(); ++i)
        if (!voci[i].empty())
            return static_cast<int>(i);
    return -1;
}

// The entries of place k of a kind's tabs emptied.
void SvuotaPosto(TPannelliOvrum& p, const std::string& schede, std::size_t k)
{
    // Places beyond the arrays have nothing to clear, and neither do kinds without tabs.
    if (k >= static_cast<std::size_t>(TPannelliOvrum::MaxMiscele))
        return;
    if (schede == "TabControl7")
        for (std::size_t i = 0; i < ControlliMiscela.size(); ++i) (*VoceMiscela(p, i))[k].clear();
    else if (schede == "TabControl6")
        p.KMod[k].clear();
}

} // namespace

void AggiungiMateriali(TPannelliOvrum& p, const vantor2::TEditorMaterialiDialog& m, const std::string& lista)
{
    const TTipoMaterialePannello* t = TipoDellaLista(lista);
    if (t == nullptr)
        return;
    const std::string schede = t->schede;
    // The controls may hold changes of the page shown that are not in the arrays yet. They are
    // stored now, while the old tabs are still in place.
    if (!schede.empty())
        LasciaSchedaMateriale(p, schede, p.Indice(schede));
    // A copy, not a reference: the list is replaced two lines below and the old names are needed
    // for the comparison.
    const std::vector<std::string> prima = p.VociDi(lista);
    const std::vector<std::string> dopo = m.caricaListaNomiMateriali(t->tipo);
    p.Voci[lista] = dopo;
    p.Indici[lista] = -1;
    if (schede.empty())
        return;
    for (std::size_t k = 0; k < dopo.size() && k < static_cast<std::size_t>(TPannelliOvrum::MaxMiscele); ++k) {
        // A place keeps its description when the same name is still there. From "A", "B" to "A",
        // "C", place 0 keeps its mix and place 1 is reset.
        const bool stesso = !dopo[k].empty() && k < prima.size() && prima[k] == dopo[k];
        if (stesso)
            continue;
        SvuotaPosto(p, schede, k);
        if (schede == "TabControl7" && !dopo[k].empty()) {
            // A new concrete starts from the default mix for its strength. The editor counts its
            // materials from 1, the places here from 0.
            const TImpasto d = ImpastoDiDefault(m.Cls(static_cast<int>(k) + 1).Rck);
            p.TipoCemento[k] = d.TipoCemento;
            p.Consistenza[k] = d.Consistenza;
            p.Cemento[k] = d.Cemento;
            p.SabbiaCongl[k] = d.SabbiaCongl;
            p.Ghiaia[k] = d.Ghiaia;
            p.AcquaCongl[k] = d.AcquaCongl;
            p.classeEspo[k] = d.classeEspo;
            p.dimMAxAgg[k] = d.dimMaxAgg;
        }
    }
    p.Voci[schede] = dopo;
    // The selected tab is the first that has a material; -1 if the list is empty, in which case
    // the controls are not refreshed.
    const int primo = PrimoPosto(dopo);
    p.Indici[schede] = primo;
    if (primo >= 0)
        MostraSchedaMateriale(p, schede, primo);
    // The first timber gets service class 1; a class already chosen is kept.
    if (schede == "TabControl6" && primo >= 0 && p.Indice("ComboBox1") < 0)
        p.Indici["ComboBox1"] = 0;
    if (schede == "TabControl6") {
        const bool legno = p.Spunta("CheckBox4") && primo >= 0;
        p.Abilitati["Edit27"] = legno;
        p.Abilitati["ComboBox1"] = legno;
    }
}

std::string EliminaMateriale(TPannelliOvrum& p, const TOvrum& r, const std::string& lista)
{
    const TTipoMaterialePannello* t = TipoDellaLista(lista);
    if (t == nullptr)
        return {};
    // Closed before the checks, so the button ends up disabled on the refusals below as well as
    // after a deletion.
    p.Abilitati[t->elimina] = false;
    const int i = p.Indice(lista);
    auto& voci = p.Voci[lista];
    // An empty place has nothing to delete. The empty result stands for nothing to report, and a
    // refusal returns the text for the user.
    if (i < 0 || i >= static_cast<int>(voci.size()) || voci[static_cast<std::size_t>(i)].empty())
        return {};
    const auto k = static_cast<std::size_t>(i);
    // In the order of TipiMaterialePannello, since the row number computed below selects the
    // flags.
    const std::array<const std::array<bool, 10>*, 5> usati{&r.UsatoCls, &r.UsatoAccArm, &r.UsatoAccCarp,
                                                           &r.UsatoLegno, &r.UsatoMuratura};
    const auto tipo = static_cast<std::size_t>(t - TipiMaterialePannello.data());
    // In an imported report the flags come with the model, so a material it uses cannot be taken
    // away. In a report that is not imported CopiaPannelli derives the flags from the lists, so
    // they do not block here.
    if (r.Importato && k < 10 && (*usati[tipo])[k])
        return "Il materiale " + voci[k] +
               " è usato dal modello: la relazione deve descriverlo e non lo si può eliminare.";
    // The place is emptied rather than removed, so the materials after it keep their numbers and
    // their descriptions.
    voci[k].clear();
    p.Indici[lista] = -1;
    const std::string schede = t->schede;
    if (schede.empty())
        return {};
    // The tab shown keeps its controls' values until it is left.
    LasciaSchedaMateriale(p, schede, p.Indice(schede));
    auto& tabs = p.Voci[schede];
    if (k < tabs.size())
        tabs[k].clear();
    // This has to follow the call that stores the page shown: if that page is the deleted one,
    // storing it later would bring its values back.
    SvuotaPosto(p, schede, k);
    const int primo = PrimoPosto(tabs);
    p.Indici[schede] = primo;
    if (primo >= 0)
        MostraSchedaMateriale(p, schede, primo);
    return {};
}

void SelezionaMateriale(TPannelliOvrum& p, const std::string& lista)
{
    if (const TTipoMaterialePannello* t = TipoDellaLista(lista))
        if (p.Indice(lista) >= 0)
            p.Abilitati[t->elimina] = p.Spunta(t->spunta);
}

namespace {

// Where a tabbed editor keeps its pages.
struct TSchedePagine {
    // Points straight into the window state and the record, so it is valid while both live and has
    // to be fetched again for another page.
    const char *righe, *nome; // the text, the picture's name ("" none)
    int capacita;
    vantor::TVetInteger* numLinee;
    std::vector<std::string>* descr; // page k's lines (k from 0), set per page
    // Both count from 1, and both are null for editors whose pages have no picture; the
    // interference name has its own pointer for that reason.
    std::array<std::string, 31>*nomi, *imm;
    std::string* nomeInterf;
};
TSchedePagine Pagine(TPannelliOvrum& p, TOvrum& r, const std::string& schede, int k)
{
    // The clamp keeps the pointers inside the arrays even for a page number out of range. It does
    // not tell the caller, so page numbers are checked beforehand.
    const auto i = static_cast<std::size_t>(std::clamp(k, 0, TDescrGeom::MaxViste - 1));
    auto& dg = r.DescrGeom;
    if (schede == "TabControl1")
        return {"RichEdit2", "StaticText8", cap::DescrLiv, &dg.NumLineeLiv, &dg.Liv[i].Descr, &p.NomiLivelli, &p.ImmLivelli, nullptr};
    if (schede == "TabControl2")
        return {"RichEdit7", "StaticText14", cap::DescrSez, &dg.NumLineeSez, &dg.Sez[i].Descr, &p.NomeSez, &p.ImmSez, nullptr};
    if (schede == "TabControl3")
        return {"RichEdit8", "StaticText15", cap::DescrSez, &dg.NumLineeAss, &dg.Ass[i].Descr, &p.NomeAss, &p.ImmAss, nullptr};
    if (schede == "TabControl4")
        return {"RichEdit9", "StaticText16", cap::DescrSez, &dg.NumLineeAltro, &dg.Altro[i].Descr, &p.NomeAltro, &p.ImmAlt, nullptr};
    if (schede == "TabControl5")
        return {"RichEdit18", "", cap::Interf, &r.Inter.NumLineeInterf, &r.Inter.Interf[i].Descr, nullptr, nullptr,
                &r.Inter.Interf[i].NomeInterf};
    if (schede == "TabControl9") {
        // The result views have a limit of their own, separate from the one of the geometric
        // views.
        const auto v = static_cast<std::size_t>(std::clamp(k, 0, TRisultati::MaxViste - 1));
        return {"RichEdit32", "", cap::DescrVista, &r.SommRisult.NumLineeVis, &r.SommRisult.DescrVis[v], nullptr, nullptr, nullptr};
    }
    // Strata pages do not come this way: LasciaScheda and MostraScheda deal with TabControl8
    // before asking.
    throw vantor::ERangeError("Nessun editor a schede di nome " + schede);
}

} // namespace

void LasciaScheda(TPannelliOvrum& p, TOvrum& r, const std::string& schede, int k)
{
    const auto& tabs = p.VociDi(schede);
    // A page that does not exist is ignored, which lets callers pass the -1 of an editor without
    // pages.
    if (k < 0 || k >= static_cast<int>(tabs.size()))
        return;
    if (schede == "TabControl8") {
        // A strata page: its column and its picture.
        if (k < TInDatiStrati::MaxColonne) {
            // Strata pages have no text of their own, and their values wait in the window's
            // arrays; the record gets them in CopiaPannelli.
            p.IndiceColStrati[static_cast<std::size_t>(k)] = p.Indice("ComboBox9");
            p.ImmStrati[static_cast<std::size_t>(k)] = p.Testo("StaticText68");
        }
        return;
    }
    auto g = Pagine(p, r, schede, k);
    // The text is broken to the width of the field first, so that the count matches the lines
    // stored. Counting the lines of the editor would lose the end of a text with long lines.
    const auto linee = RigheNelCampo(p.Linee(g.righe), g.capacita);
    Ridimensiona(*g.numLinee, tabs.size() + 1);
    (*g.numLinee)[static_cast<std::size_t>(k) + 1] = static_cast<int32_t>(linee.size());
    *g.descr = ListaRighe(linee, g.capacita);
    // Names and pictures stay in the window's arrays until saving, whereas the text goes into the
    // record right away.
    if (g.nomi && k + 1 < static_cast<int>(g.nomi->size())) {
        (*g.imm)[static_cast<std::size_t>(k) + 1] = p.Testo(g.nome);
        (*g.nomi)[static_cast<std::size_t>(k) + 1] = tabs[static_cast<std::size_t>(k)];
    }
    // An interference keeps its name in the record, in a field of 50 characters.
    if (g.nomeInterf)
        *g.nomeInterf = Corta(tabs[static_cast<std::size_t>(k)], 50);
}

void MostraScheda(TPannelliOvrum& p, const TOvrum& r, const std::string& schede, int k)
{
    if (k < 0 || k >= static_cast<int>(p.VociDi(schede).size()))
        return;
    if (schede == "TabControl8") {
        p.Indici[schede] = k;
        const bool conVoce = k < TInDatiStrati::MaxColonne;
        // A page without a place in the arrays has no column. The index is also tested against the
        // present items below, since the columns can be fewer than when it was stored.
        const int col = conVoce ? p.IndiceColStrati[static_cast<std::size_t>(k)] : -1;
        p.Indici["ComboBox9"] = col >= 0 && col < static_cast<int>(p.VociDi("ComboBox9").size()) ? col : -1;
        const std::string imm = conVoce ? p.ImmStrati[static_cast<std::size_t>(k)] : std::string();
        p.Testi["StaticText68"] = PieneNome(imm) ? imm : "...";
        return;
    }
    // The constness is cast away because Pagine serves both directions. Through these pointers the
    // function only reads the record, and that must stay so.
    auto g = Pagine(p, const_cast<TOvrum&>(r), schede, k);
    p.Indici[schede] = k;
    // The list of the views shows which view the page describes.
    if (schede == "TabControl9" && k < static_cast<int>(p.VociDi("CheckListBox6").size()))
        p.Indici["CheckListBox6"] = k;
    // The count of page k is at k + 1; a page whose count was never stored shows no lines.
    const std::size_t e = static_cast<std::size_t>(k) + 1;
    const int n = e < g.numLinee->size() ? (*g.numLinee)[e] : 0;
    std::vector<std::string> linee;
    // Empty lines are passed over, so the editor shows the text without blank lines.
    for (const auto& l : PrimeRighe(*g.descr, n))
        if (!l.empty())
            linee.push_back(l);
    p.Righe[g.righe] = linee;
    if (*g.nome) {
        const std::string& imm = e < g.imm->size() ? (*g.imm)[e] : std::string();
        // The placeholder is written for an empty name too, so the caption shows one form for a
        // missing picture.
        p.Testi[g.nome] = PieneNome(imm) ? imm : "...";
    }
}

void CambiaNumeroPagine(TPannelliOvrum& p, const TOvrum& r, const std::string& contatore)
{
    struct TContatore {
        // A counter, its tabs, the word that starts a default name, and the array with the names
        // given by the user. An empty prefix means that the record's own word is used.
        const char *spin, *schede, *prefisso;
        std::array<std::string, 31> TPannelliOvrum::*nomi;
    };
    static const std::array<TContatore, 4> c{{{"SpinEdit1", "TabControl1", "Livello ", &TPannelliOvrum::NomiLivelli},
                                              {"SpinEdit2", "TabControl2", "Sezione ", &TPannelliOvrum::NomeSez},
                                              {"SpinEdit3", "TabControl3", "Assonometria ", &TPannelliOvrum::NomeAss},
                                              {"SpinEdit4", "TabControl4", "", &TPannelliOvrum::NomeAltro}}};
    for (const auto& x : c) {
        if (contatore != x.spin)
            continue;
        // Limits the value again, so that a missing or excessive number cannot index past the
        // arrays of names.
        const int n = std::clamp(p.Indice(x.spin), 1, TDescrGeom::MaxViste);
        std::vector<std::string> tabs;
        for (int i = 1; i <= n; ++i) {
            const std::string& nome = (p.*x.nomi)[static_cast<std::size_t>(i)];
            // A page without a name of its own is called by prefix and number, such as "Sezione
            // 2". For the "Altro" views the prefix is the title saved in the record.
            const std::string base = *x.prefisso ? std::string(x.prefisso) : r.DescrGeom.NomeAltro + " ";
            // Levels of an imported report keep their names, even empty.
            if (x.nomi == &TPannelliOvrum::NomiLivelli && r.Importato)
                tabs.push_back(nome);
            else
                tabs.push_back(nome.empty() ? base + std::to_string(i) : nome);
        }
        p.Voci[x.schede] = tabs;
        // A selection past the new end returns to the first tab; otherwise it is kept. Names of
        // removed pages stay in the array and come back if the count is raised again.
        if (p.Indice(x.schede) >= n || p.Indice(x.schede) < 0)
            p.Indici[x.schede] = 0;
    }
    if (contatore == "SpinEdit6") {
        // The strata pictures, from none to ten; the pages' columns and
        // pictures stay in the window's arrays.
        // The page shown is stored first and the page shown afterwards
        // brought back, so that the controls never hold another page's.
        const int n = std::clamp(p.Indice("SpinEdit6"), 0, TInDatiStrati::MaxColonne);
        const int prima = p.Indice("TabControl8");
        if (prima >= 0 && prima < TInDatiStrati::MaxColonne &&
            prima < static_cast<int>(p.VociDi("TabControl8").size())) {
            // The column and picture on screen are stored under the old page before the tabs
            // change.
            p.IndiceColStrati[static_cast<std::size_t>(prima)] = p.Indice("ComboBox9");
            p.ImmStrati[static_cast<std::size_t>(prima)] = p.Testo("StaticText68");
        }
        std::vector<std::string> tabs;
        for (int i = 1; i <= n; ++i) tabs.push_back("Stratigrafia " + std::to_string(i));
        p.Voci["TabControl8"] = tabs;
        if (n == 0) {
            p.Indici["TabControl8"] = -1;
        } else {
            // The same page is shown again if it still exists, otherwise the first. Going from 4
            // pages to 2 with page 3 shown brings in page 0.
            MostraScheda(p, r, "TabControl8", prima >= 0 && prima < n ? prima : 0);
        }
    }
}

void SpuntaViste(TPannelliOvrum& p, TSpuntaViste s)
{
    // Works on a list as long as the items, so views without a stored tick take part as unticked.
    // The third choice inverts each tick.
    auto spunte = p.SpunteDi("CheckListBox6");
    for (std::size_t i = 0; i < spunte.size(); ++i)
        spunte[i] = s == TSpuntaViste::Tutte ? true : s == TSpuntaViste::Nessuna ? false : !spunte[i];
    p.SpunteVoci["CheckListBox6"] = spunte;
}

void ScegliVista(TPannelliOvrum& p, TOvrum& r, int k)
{
    if (k < 0 || k >= static_cast<int>(p.VociDi("TabControl9").size()))
        return;
    const int prima = p.Indice("TabControl9");
    // The text of the view being left has to be in the record before the next one replaces it in
    // the shared editor.
    if (prima != k)
        LasciaScheda(p, r, "TabControl9", prima);
    MostraScheda(p, r, "TabControl9", k);
}

bool InserisciInterferenza(TPannelliOvrum& p, TOvrum& r, const std::string& nome)
{
    auto& tabs = p.Voci["TabControl5"];
    // At the limit nothing is changed, and the false result tells the caller that the name was not
    // added.
    if (static_cast<int>(tabs.size()) >= MaxInterferenze)
        return false;
    const int k = p.Indice("TabControl5");
    // Stores the page shown while the tabs still have their old number.
    LasciaScheda(p, r, "TabControl5", k);
    tabs.push_back(Corta(nome, 50));
    const int nuova = static_cast<int>(tabs.size()) - 1;
    // The new place is reset, since the record may hold data there from an earlier use, and its
    // line count is set to zero for the same reason.
    r.Inter.Interf[static_cast<std::size_t>(nuova)] = TDescrInterf{};
    Ridimensiona(r.Inter.NumLineeInterf, tabs.size() + 1);
    r.Inter.NumLineeInterf[static_cast<std::size_t>(nuova) + 1] = 0;
    r.Inter.NumInterf = static_cast<int32_t>(tabs.size());
    // The first interference is shown at once. With others present the page shown remains, and the
    // new one is just added at the end.
    if (k < 0)
        MostraScheda(p, r, "TabControl5", 0);
    return true;
}

namespace {

// At least one strata picture, the column chosen kept.
void AlmenoUnaStratigrafia(TPannelliOvrum& p, const TOvrum& r)
{
    if (p.Indice("SpinEdit6") >= 1)
        return;
    // Showing the first strata page loads that page's stored column into the same control, so the
    // user's choice is put aside and restored afterwards.
    const int colonna = p.Indice("ComboBox9");
    p.Indici["SpinEdit6"] = 1;
    CambiaNumeroPagine(p, r, "SpinEdit6");
    p.Indici["ComboBox9"] = colonna;
}

} // namespace

bool ScriviTestoStratigrafia(TPannelliOvrum& p, const TOvrum& r, const TEditoriRelazione& ed)
{
    const int c = p.Indice("ComboBox9");
    // Without a valid column the text is untouched. The selection counts from 0 and the editor's
    // columns from 1.
    if (c < 0 || c >= ed.Strati.numColonne())
        return false;
    p.Righe["RichEdit20"] = TestoStratigrafia(ed.Strati.getColonna(c + 1));
    AlmenoUnaStratigrafia(p, r);
    return true;
}

std::string ScegliColonnaStratigrafica(TPannelliOvrum& p, const TOvrum& r, const TEditoriRelazione& ed, bool testo)
{
    const int c = p.Indice("ComboBox9");
    // An empty result means that there is no picture to draw: either no column is selected, or the
    // page carries a picture of the user's.
    if (c < 0 || c >= ed.Strati.numColonne())
        return {};
    // Replaces the geological description with the text of the column, so it depends on the
    // caller's flag.
    if (testo)
        ScriviTestoStratigrafia(p, r, ed);
    AlmenoUnaStratigrafia(p, r);
    // The drawing is named after the page, not the column: page 0 gives "Stratigrafia 1.bmp".
    // Choosing another column on that page reuses the name.
    const int k = std::max(0, p.Indice("TabControl8"));
    const std::string disegno = "Stratigrafia " + std::to_string(k + 1) + ".bmp";
    const std::string& attuale = p.Testo("StaticText68");
    // A picture attached by hand stays; the drawing of a column is this
    // page's or another page's drawing.
    if (!ImmagineStratiDisegnata(attuale))
        return {};
    p.Testi["StaticText68"] = disegno;
    if (k < TInDatiStrati::MaxColonne) {
        // Column and picture are stored together in the page's place, so the page agrees with its
        // controls even before it is left.
        p.IndiceColStrati[static_cast<std::size_t>(k)] = c;
        p.ImmStrati[static_cast<std::size_t>(k)] = disegno;
    }
    return disegno;
}

bool RinominaPagina(TPannelliOvrum& p, const std::string& pagina, const std::string& nome)
{
    if (pagina.rfind("TabSheet", 0) == 0) {
        // Of the fixed pages just the listed ones can be renamed. Their title is an ordinary text,
        // which is saved with the rest.
        if (std::find_if(PagineRinominabili.begin(), PagineRinominabili.end(),
                         [&](const char* n) { return pagina == n; }) == PagineRinominabili.end())
            return false;
        p.Testi[pagina] = nome;
        return true;
    }
    static const std::map<std::string, std::array<std::string, TDescrGeom::MaxViste + 1> TPannelliOvrum::*> nomi{
        {"TabControl1", &TPannelliOvrum::NomiLivelli},
        {"TabControl2", &TPannelliOvrum::NomeSez},
        {"TabControl3", &TPannelliOvrum::NomeAss},
        {"TabControl4", &TPannelliOvrum::NomeAltro}};
    const auto it = nomi.find(pagina);
    if (it == nomi.end())
        return false;
    auto& tabs = p.Voci[pagina];
    const int k = p.Indice(pagina);
    if (k < 0 || k >= static_cast<int>(tabs.size()))
        return false;
    tabs[static_cast<std::size_t>(k)] = nome;
    // The tab and the array must change together: the tab is what is seen, and the array is what
    // CambiaNumeroPagine and the saving of the other pages read.
    if (k < TDescrGeom::MaxViste)
        (p.*(it->second))[static_cast<std::size_t>(k) + 1] = nome;
    return true;
}

void RinominaInterferenza(TPannelliOvrum& p, const std::string& nome)
{
    const int k = p.Indice("TabControl5");
    auto& tabs = p.Voci["TabControl5"];
    if (k >= 0 && k < static_cast<int>(tabs.size()))
        tabs[static_cast<std::size_t>(k)] = Corta(nome, 50);
}

void EliminaInterferenza(TPannelliOvrum& p, TOvrum& r)
{
    const int k = p.Indice("TabControl5");
    auto& tabs = p.Voci["TabControl5"];
    if (k < 0 || k >= static_cast<int>(tabs.size()))
        return;
    // Besides keeping the text, this call sizes the line counts to the present number of tabs,
    // which the removal below relies on.
    LasciaScheda(p, r, "TabControl5", k);
    // The pages after it move up with their texts.
    auto& in = r.Inter;
    // Each later page takes the place before it and the last place is emptied, so the arrays have
    // no gap.
    for (std::size_t i = static_cast<std::size_t>(k); i + 1 < in.Interf.size(); ++i) in.Interf[i] = in.Interf[i + 1];
    in.Interf.back() = TDescrInterf{};
    if (static_cast<std::size_t>(k) + 1 < in.NumLineeInterf.size())
        in.NumLineeInterf.erase(in.NumLineeInterf.begin() + k + 1);
    tabs.erase(tabs.begin() + k);
    in.NumInterf = static_cast<int32_t>(tabs.size());
    if (tabs.empty()) {
        p.Indici["TabControl5"] = -1;
        // With no page left, the shared editor is cleared by hand, as there is no page to load
        // into it.
        p.Righe["RichEdit18"] = {};
    } else {
        MostraScheda(p, r, "TabControl5", 0);
    }
}

std::string AllegaFileAzione(TPannelliOvrum& p, TFileAzione azione, const std::filesystem::path& file,
                             const std::filesystem::path& cartellaLavoro)
{
    namespace fs = std::filesystem;
    // The result is used without a test, so each value of the enumeration needs its row in the
    // table.
    const auto& d = *std::find_if(FileAzioni.begin(), FileAzioni.end(),
                                  [&](const TDescrFileAzione& x) { return x.azione == azione; });
    const std::string nome = file.filename().string();
    const std::string cosa = std::string("Il file ") + d.cosa + " " + nome;
    std::vector<uint8_t> dati;
    try {
        // The bytes are read once and serve both the check of the record and the copy in the
        // working folder. A file that cannot be read ends here, whatever its kind.
        dati = vantor::CaricaFile(file);
    } catch (const std::exception&) {
        return cosa + " non si può leggere.";
    }
    // The work is done on a copy of the panels, which replaces them in the last step. An error on
    // the way leaves the old action and its caption as they were.
    TPannelliOvrum letto = p;
    switch (azione) {
    case TFileAzione::Neve:
        try {
            // Snow has a reader of its own; its message is passed on to the user unchanged.
            neve::LeggiFileNeve(file, letto.Neve);
        } catch (const std::exception& e) {
            return e.what();
        }
        break;
    case TFileAzione::Vento: {
        // The size is checked before the fixed image is copied out of the buffer. A longer file is
        // accepted, and its first bytes are used.
        if (dati.size() < nubrel::TVento::Dimensione)
            return cosa + " è troppo corto: " + std::to_string(dati.size()) + " byte invece di almeno " +
                   std::to_string(nubrel::TVento::Dimensione) + ".";
        vantor::TImmagineByte<nubrel::TVento::Dimensione> img;
        std::memcpy(img.data(), dati.data(), nubrel::TVento::Dimensione);
        letto.Vento = vantor2::DaImmagine<nubrel::TVento>(img);
        break;
    }
    case TFileAzione::Termica:
        if (!LeggiRecordTermico(dati, letto.DatiTermiciCorrenti))
            return cosa + " è troppo corto: " + std::to_string(dati.size()) + " byte invece di almeno 31.";
        break;
    }
    // The file will be kept by its bare name, so the name has to be one that the working folder
    // accepts.
    const auto copia = FileDiLavoro(cartellaLavoro, nome);
    if (!copia)
        return cosa + " ha un nome che non si può usare nella cartella di lavoro.";
    std::error_code ec;
    // A file picked from the working folder itself needs no copy. If the target does not exist yet
    // the comparison yields false, and the copy is made.
    if (!fs::equivalent(file, *copia, ec)) {
        try {
            vantor::SalvaFileSicuro(*copia, dati.data(), dati.size());
        } catch (const std::exception& e) {
            return "Impossibile copiare il file " + nome + " nella cartella di lavoro: " + e.what();
        }
    }
    letto.Testi[d.didascalia] = nome;
    // Reached after the record has been understood and the file stored; from here on data and
    // caption change together.
    p = std::move(letto);
    return {};
}

std::string CaricaFileTesto(TPannelliOvrum& p, const std::string& righe, const std::filesystem::path& file)
{
    const std::string nome = file.filename().string();
    std::error_code ec;
    // The size is asked for first, so an oversized file is refused before it is loaded into
    // memory. The error code takes care of a missing file.
    const auto dim = std::filesystem::file_size(file, ec);
    if (ec || !std::filesystem::is_regular_file(file))
        return "Il file di testo " + nome + " non si può leggere.";
    if (dim > MassimoFileTesto)
        return "Il file di testo " + nome + " è troppo grande (" + std::to_string(dim / 1024) +
               " kB): se ne possono allegare al più 1024 kB.";
    // Opened in binary so that the bytes arrive unchanged; line ends are dealt with below.
    std::ifstream in(file, std::ios::binary);
    std::string dati((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof())
        return "Il file di testo " + nome + " non si può leggere.";
    // The UTF-8 byte order mark is dropped, as it would otherwise become part of the first line.
    if (dati.rfind("\xEF\xBB\xBF", 0) == 0)
        dati.erase(0, 3);
    // Every character as UTF-8, whatever mix of code pages the file holds.
    std::string testo;
    testo.reserve(dati.size());
    // The loop has no step of its own: the reading function moves the index past the bytes it has
    // used.
    for (std::size_t i = 0; i < dati.size();)
        vantor::AggiungiUtf8(testo, vantor::LeggiCarattereUtf8(dati, i));
    std::vector<std::string> linee;
    std::size_t da = 0;
    // The comparison includes the end, so a last line without a break is taken too. "a", CR LF,
    // "b", LF gives "a", "b" and an empty piece, which is dropped below. An empty file gives no
    // lines.
    while (da <= testo.size()) {
        std::size_t a = testo.find('\n', da);
        if (a == std::string::npos)
            a = testo.size();
        std::string l = testo.substr(da, a - da);
        // Removes the carriage return of a Windows line end, so both styles of line end give the
        // same text.
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        linee.push_back(std::move(l));
        da = a + 1;
    }
    // The break after the last line is no line of its own.
    if (!linee.empty() && linee.back().empty())
        linee.pop_back();
    p.Righe[righe] = std::move(linee);
    return {};
}

namespace {

// The control's label with its page and panel, as the user finds it.
std::string EtichettaControllo(const std::string& nome)
{
    const TDescrControllo* c = Controllo(nome);
    // A name that is not a control, for example that of a renamed page, comes back as it is.
    if (c == nullptr)
        return nome;
    std::string dove;
    if (!c->pagina.empty())
        for (const auto& g : PaginePannelli())
            if (g.pannello == c->pannello && g.nome == c->pagina)
                dove = g.titolo;
    for (const auto& t : Pannelli())
        if (t.nome == c->pannello)
            dove += (dove.empty() ? "" : ", ") + t.titolo;
    // For Edit4 the result is "Nome e Cognome" (Committente, Soggetti interessati): label, page,
    // panel. Page and panel are needed because labels such as "Descrizione" are used many times.
    const std::string e = c->etichetta.empty() ? nome : c->etichetta;
    return "\"" + e + "\"" + (dove.empty() ? std::string() : " (" + dove + ")");
}

// Counts in the stored code page, where an accented letter is one byte, not in the two bytes it
// has in UTF-8. Capacities are in the same unit.
int Caratteri(const std::string& t) { return static_cast<int>(vantor::Utf8ToAnsi(t).size()); }

// The characters of a text the stored code page has no place for (each
// once, a space between), which a save would turn into "?".
std::string NonConservati(const std::string& t, std::string fuori = {})
{
    // The second parameter carries what earlier calls found, so a text of several lines can be
    // gathered into one list without repeats.
    for (std::size_t i = 0; i < t.size();) {
        const char32_t c = vantor::LeggiCarattereUtf8(t, i);
        if (vantor::ByteWindows1252(c) >= 0)
            continue;
        std::string u;
        vantor::AggiungiUtf8(u, c);
        if (fuori.find(u) == std::string::npos)
            fuori += (fuori.empty() ? "" : " ") + u;
    }
    return fuori;
}

// Controls -> record; with `lunghi` each text cut to its field is told
// there (the record gets the cut text all the same).
void CopiaPannelli(const TPannelliOvrum& p, TOvrum& r, std::vector<TTestoTroppoLungo>* lunghi)
{
    // With no list to fill it simply cuts, which is the normal save. Otherwise it also notes the
    // length and the characters that would be lost; the returned text is the same in both cases.
    auto taglia = [&](const std::string& campo, const std::string& t, int cap) {
        if (lunghi != nullptr) {
            const std::string fuori = NonConservati(t);
            if (Caratteri(t) > cap || !fuori.empty())
                lunghi->push_back({campo, Caratteri(t), cap, fuori});
        }
        return Corta(t, cap);
    };
    auto testo = [&](const char* n, int cap) { return taglia(EtichettaControllo(n), p.Testo(n), cap); };
    auto righe = [&](const char* n, int cap) {
        // The lines go on over more lines: only characters can be lost.
        if (lunghi != nullptr) {
            std::string fuori;
            for (const auto& l : p.Linee(n)) fuori = NonConservati(l, fuori);
            // The length is reported as 0, so the message for such an entry speaks of the
            // characters alone.
            if (!fuori.empty())
                lunghi->push_back({EtichettaControllo(n), 0, cap, fuori});
        }
        return ListaRighe(p.Linee(n), cap);
    };
    // Without a selection the field of the record is not touched: what an older or imported report
    // has there survives, even when its text is not among the items.
    auto scelta = [&](const char* n, std::string& campo, int cap) {
        if (p.Indice(n) >= 0)
            campo = taglia(EtichettaControllo(n), p.VoceScelta(n), cap);
    };

    // Object, site, parties.
    r.Oggetto = righe("RichEdit1", cap::Oggetto);
    scelta("ComboBox10", r.Loc.Comune, 200);
    // A text that is not a number becomes 0. The coordinates are stored in single precision.
    r.Loc.Long = static_cast<float>(LeggiNumero(p.Testo("EditEx7")));
    r.Loc.Lat = static_cast<float>(LeggiNumero(p.Testo("EditEx71")));
    scelta("ComboBox8", r.Loc.Provincia, 50);
    r.Loc.Indirizzo = testo("Edit3", 200);
    r.Loc.Foglio = testo("Edit7", 20);
    r.Loc.Particella = testo("Edit8", 20);
    r.Loc.Sub = testo("Edit9", 20);
    for (const auto& s : SchedeSoggetti()) {
        r.Sogg.*s.fNome = testo(s.nome, 200);
        r.Sogg.*s.fInd = testo(s.ind, 200);
        r.Sogg.*s.fCitta = testo(s.citta, 100);
        scelta(s.prov, r.Sogg.*s.fProv, 50);
        r.Sogg.*s.fTel = testo(s.tel, 20);
        // The client has no field for a qualification, so the member pointer is tested before it
        // is used.
        if (s.fQual)
            r.Sogg.*s.fQual = testo(s.qual, 50);
    }

    // Building type.
    auto& tc = r.TipoCostr;
    const int tipo = p.Indice("RadioGroup1");
    if (tipo >= 0) {
        tc.indTipoStrutt = static_cast<uint8_t>(tipo);
        // For "Altro" the typed description is stored in place of the item's text. VarToEdit puts
        // it back into the edit on the same condition.
        tc.TipoStrutt = tipo == 5 ? testo("Edit22", 200) : Corta(p.VoceScelta("RadioGroup1"), 200);
    }
    tc.EdificioIsolato = p.Spunta("CheckBox5");
    tc.EdificioEsistente = p.Spunta("CheckBox60");
    // Stores index and text together: the index restores the selection, and the text keeps the
    // name that the user may have given to the "altro" entry.
    auto elenco = [&](const char* n, uint8_t& ind, std::string& campo) {
        if (p.Indice(n) >= 0) {
            ind = static_cast<uint8_t>(p.Indice(n));
            campo = Corta(p.VoceScelta(n), 200);
        }
    };
    elenco("ListBox1", tc.indTipoEdificio, tc.TipoEdificio);
    elenco("ListBox9", tc.indTipoStrutturale, tc.TipoStrutturale);
    elenco("ListBox8", tc.indModCollasso, tc.ModCollasso);

    // Geometric description.
    auto& dg = r.DescrGeom;
    dg.Larg = testo("Edit24", 10);
    dg.Lung = testo("Edit25", 10);
    dg.Alt = testo("Edit26", 10);
    // The number of views goes into the record before the call, as TabsAVar uses it to decide
    // between the one-page and the many-page way.
    dg.NumeroLiv = p.Indice("SpinEdit1");
    TabsAVar(p, "TabControl1", "RichEdit2", "StaticText8", cap::DescrLiv, dg.NumeroLiv, dg.NumLineeLiv, dg.Liv,
             p.NomiLivelli, p.ImmLivelli, &TLivelli::NomeLiv);
    const std::array<std::array<const char*, 3>, 4> prosp{{{"TabSheet1", "RichEdit3", "StaticText10"},
                                                          {"TabSheet2", "RichEdit4", "StaticText11"},
                                                          {"TabSheet3", "RichEdit5", "StaticText12"},
                                                          {"TabSheet4", "RichEdit6", "StaticText13"}}};
    for (std::size_t k = 0; k < 4; ++k) {
        dg.Prosp[k].NomeProsp = testo(prosp[k][0], 255);
        dg.Prosp[k].Descr = righe(prosp[k][1], cap::DescrLiv);
        dg.Prosp[k].Immagine = testo(prosp[k][2], 250);
    }
    dg.NumeroSez = p.Indice("SpinEdit2");
    TabsAVar(p, "TabControl2", "RichEdit7", "StaticText14", cap::DescrSez, dg.NumeroSez, dg.NumLineeSez, dg.Sez,
             p.NomeSez, p.ImmSez, &TSez::NomeSez);
    dg.NumeroAss = p.Indice("SpinEdit3");
    TabsAVar(p, "TabControl3", "RichEdit8", "StaticText15", cap::DescrSez, dg.NumeroAss, dg.NumLineeAss, dg.Ass,
             p.NomeAss, p.ImmAss, &TAss::NomeAss);
    dg.NumeroAltro = p.Indice("SpinEdit4");
    TabsAVar(p, "TabControl4", "RichEdit9", "StaticText16", cap::DescrSez, dg.NumeroAltro, dg.NumLineeAltro, dg.Altro,
             p.NomeAltro, p.ImmAlt, &TDescrGeomAltro::NomeAltro);
    // The title of the page is saved as the word for this group of views, and CambiaNumeroPagine
    // uses it to name new tabs.
    dg.NomeAltro = testo("TabSheet7", 50);

    // Boundaries and interferences.
    r.Conf.DescrNord = righe("RichEdit10", cap::Confini);
    r.Conf.DescrSud = righe("RichEdit11", cap::Confini);
    r.Conf.DescrEst = righe("RichEdit12", cap::Confini);
    r.Conf.DescrOvest = righe("RichEdit13", cap::Confini);
    auto& in = r.Inter;
    in.DescrGas = righe("RichEdit14", cap::Reti);
    in.DescrAcqua = righe("RichEdit15", cap::Reti);
    in.DescrElettr = righe("RichEdit16", cap::Reti);
    in.DescrTel = righe("RichEdit17", cap::Reti);
    in.DescrFogne = righe("RichEdit19", cap::Reti);
    // The number of interferences is the number of tabs; no counter control stands behind it.
    in.NumInterf = static_cast<int32_t>(p.VociDi("TabControl5").size());
    if (in.NumInterf >= 1) {
        const auto& tabs = p.VociDi("TabControl5");
        const int k = std::max(0, p.Indice("TabControl5"));
        Ridimensiona(in.NumLineeInterf, tabs.size() + 1);
        // Just the page shown is still in the controls. The others are in the record since
        // LasciaScheda stored them.
        in.NumLineeInterf[static_cast<std::size_t>(k) + 1] =
            static_cast<int32_t>(RigheNelCampo(p.Linee("RichEdit18"), cap::Interf).size());
        if (k < TInterferenze::MaxInterf) {
            in.Interf[static_cast<std::size_t>(k)].Descr = righe("RichEdit18", cap::Interf);
            in.Interf[static_cast<std::size_t>(k)].NomeInterf =
                taglia("nome dell'interferenza \"" + tabs[static_cast<std::size_t>(k)] + "\"",
                       tabs[static_cast<std::size_t>(k)], 50);
        }
    }

    // Geology and strata pictures, structural model.
    r.DescrCarGeo = righe("RichEdit20", cap::Testo);
    // The clamp turns a missing counter into 0 and keeps the loop below within the arrays.
    r.Stratig.NColonne = std::clamp(p.Indice("SpinEdit6"), 0, TInDatiStrati::MaxColonne);
    if (r.Stratig.NColonne > 0) {
        // The page shown holds its column and picture in the controls.
        const int shown = p.Indice("TabControl8");
        for (int i = 0; i < r.Stratig.NColonne; ++i) {
            const bool mostrata = i == shown;
            r.Stratig.IndiceCol[static_cast<std::size_t>(i)] =
                mostrata ? p.Indice("ComboBox9") : p.IndiceColStrati[static_cast<std::size_t>(i)];
            r.Stratig.Immagine[static_cast<std::size_t>(i)] =
                Corta(mostrata ? p.Testo("StaticText68") : p.ImmStrati[static_cast<std::size_t>(i)], 255);
        }
        // The geologist's name is saved with the strata pictures, so without pictures the name in
        // the record is not updated.
        r.Stratig.DottGeo = testo("Edit23", 100);
    }
    r.ModStrutt = righe("RichEdit31", cap::Testo);

    // Materials.
    auto& cm = r.CarMat;
    cm.UsatoCls = p.Spunta("CheckBox1");
    cm.UsatoAccCls = p.Spunta("CheckBox2");
    cm.UsatoAccCarp = p.Spunta("CheckBox3");
    cm.UsatoLegno = p.Spunta("CheckBox4");
    cm.UsatoMur = p.Spunta("CheckBox13");
    // For an imported report the flags describe the model and must not be derived from the lists,
    // which the user can edit.
    if (!r.Importato) {
        const std::array<std::pair<const char*, std::array<bool, 10>*>, 5> usati{{{"LB_Mat_Cls", &r.UsatoCls},
                                                                                 {"LB_Mat_AccArm", &r.UsatoAccArm},
                                                                                 {"LB_Mat_AccCar", &r.UsatoAccCarp},
                                                                                 {"LB_Mat_Leg", &r.UsatoLegno},
                                                                                 {"LB_Mat_Mur", &r.UsatoMuratura}}};
        // A place is used while its list shows a material there.
        for (const auto& [lista, flag] : usati)
            for (std::size_t i = 0; i < p.VociDi(lista).size() && i < 10; ++i)
                (*flag)[i] = !p.VociDi(lista)[i].empty();
    }
    // The service class is kept as 1 to 3, one more than the index of the item.
    if (p.Indice("ComboBox1") >= 0)
        cm.ClasseServizioLegno = static_cast<uint8_t>(p.Indice("ComboBox1") + 1);
    const auto nCls = std::min<std::size_t>(p.VociDi("TabControl7").size(), TCarMateriali::NumMiscele);
    if (nCls > 0) {
        // With no tab selected the clamp makes it the first, so the controls are written to a
        // valid place.
        const auto t = static_cast<std::size_t>(std::clamp(p.Indice("TabControl7"), 0, static_cast<int>(nCls) - 1));
        for (std::size_t k = 0; k < nCls; ++k) {
            // The tab shown is told below, from its controls.
            auto miscela = [&](const char* n, const std::string& v, int cap) {
                // A text that is too long on a hidden page is reported with the name of its
                // concrete, so that the user can find it. The page shown is left out here, or it
                // would be reported twice.
                return k == t ? Corta(v, cap)
                              : taglia(EtichettaControllo(n) + " di " + p.VociDi("TabControl7")[k], v, cap);
            };
            cm.TipoCemento[k] = miscela("ComboBox4", p.TipoCemento[k], 100);
            r.Consistenza[k] = miscela("ComboBox11", p.Consistenza[k], 100);
            cm.Cemento[k] = miscela("Edit38", p.Cemento[k], 100);
            cm.SabbiaCongl[k] = miscela("Edit42", p.SabbiaCongl[k], 50);
            cm.Ghiaia[k] = miscela("Edit43", p.Ghiaia[k], 50);
            cm.AcquaCongl[k] = miscela("Edit44", p.AcquaCongl[k], 50);
            cm.classeEspo[k] = miscela("ComboBox13", p.classeEspo[k], 50);
            cm.dimMaxAgg[k] = miscela("SpinEdit7", p.dimMAxAgg[k], 50);
        }
        // Comes after the loop on purpose: the arrays may hold older values for this page than the
        // controls do.
        scelta("ComboBox4", cm.TipoCemento[t], 100);
        scelta("ComboBox11", r.Consistenza[t], 100);
        cm.Cemento[t] = testo("Edit38", 100);
        cm.SabbiaCongl[t] = testo("Edit42", 50);
        cm.Ghiaia[t] = testo("Edit43", 50);
        cm.AcquaCongl[t] = testo("Edit44", 50);
        scelta("ComboBox13", cm.classeEspo[t], 50);
        cm.dimMaxAgg[t] = std::to_string(p.Indice("SpinEdit7"));
    }
    const auto nLeg = std::min<std::size_t>(p.VociDi("TabControl6").size(), TCarMateriali::NumMiscele);
    if (nLeg > 0) {
        // The timber coefficient follows the same plan as the mixes: hidden pages from the array,
        // the page shown from its edit.
        const auto t = static_cast<std::size_t>(std::clamp(p.Indice("TabControl6"), 0, static_cast<int>(nLeg) - 1));
        for (std::size_t k = 0; k < nLeg; ++k)
            cm.KMod[k] = k == t ? Corta(p.KMod[k], 10)
                                : taglia(EtichettaControllo("Edit27") + " di " + p.VociDi("TabControl6")[k], p.KMod[k], 10);
        cm.KMod[t] = testo("Edit27", 10);
    }
    cm.PresMaltaForte = p.Spunta("CheckBox48");
    cm.CemIdrNormMin = testo("Edit2", 50);
    cm.CemIdrNormMax = testo("Edit39", 50);
    cm.SabbiaMalta = testo("Edit12", 50);
    cm.PresMaltaAllet = p.Spunta("CheckBox49");
    cm.ResCompr = testo("Edit15", 50);
    cm.MaltaPremis = testo("Edit20", 50);
    cm.AcquaMaltaMin = testo("Edit40", 50);
    cm.AcquaMaltaMax = testo("Edit41", 50);

    // Nominal life, use and ductility class.
    if (p.Indice("RadioGroup4") >= 0) {
        // Stored as 1 to 3, so 0 remains free for a record without a choice; VarToEdit turns
        // anything outside that range into no selection.
        r.Vita.indice = static_cast<uint8_t>(p.Indice("RadioGroup4") + 1);
        r.Vita.Vita = Corta(p.VoceScelta("RadioGroup4"), 255);
    }
    // The years are a whole number in the record, so a fraction is cut off: "50.9" is saved as 50.
    r.Vita.Valore = static_cast<int32_t>(LeggiNumero(p.Testo("EditEx1")));
    if (p.Indice("RadioGroup5") >= 0) {
        r.indiceClasse = static_cast<uint8_t>(p.Indice("RadioGroup5") + 1);
        r.ClasseCostr = Corta(p.VoceScelta("RadioGroup5"), 255);
    }
    if (p.Indice("RadioGroup6") >= 0)
        r.ClasseDutt = static_cast<uint8_t>(p.Indice("RadioGroup6") + 1);

    // Actions.
    auto& az = r.Azioni;
    az.StampaCarNeve = p.Spunta("CheckBox7");
    az.StampaAzVento = p.Spunta("CheckBox15");
    az.StampaAzTerm = p.Spunta("CheckBox18");
    az.StampaAzSism = p.Spunta("CheckBox19");
    // The caption doubles as the flag: a real name means that data is attached, the placeholder
    // that it is not. The returned flag decides whether the data record is copied as well.
    auto file = [&](const TAzioneCampi& c, bool& flag, std::string& nome) {
        flag = PieneNome(p.Testo(c.file));
        nome = flag ? Corta(p.Testo(c.file), 255) : "...";
        return flag;
    };
    if (file(CampiAzioni[0], az.CarNeve.Neve, az.CarNeve.FileNeve))
        az.CarNeve.RNeve = p.Neve;
    az.CarNeve.DescrNeve = righe(CampiAzioni[0].righe, cap::DescrAzione);
    az.CarNeve.Immagine_1 = testo(CampiAzioni[0].imm1, 250);
    az.CarNeve.Immagine_2 = testo(CampiAzioni[0].imm2, 250);
    if (file(CampiAzioni[1], az.AzVento.Vento, az.AzVento.FileVento))
        az.AzVento.RVento = p.Vento;
    az.AzVento.DescrVento = righe(CampiAzioni[1].righe, cap::DescrAzione);
    az.AzVento.Immagine_1 = testo(CampiAzioni[1].imm1, 250);
    az.AzVento.Immagine_2 = testo(CampiAzioni[1].imm2, 250);
    if (file(CampiAzioni[2], az.AzTerm.AzTerm, az.AzTerm.FileAzTerm))
        az.AzTerm.RAzTerm = p.DatiTermiciCorrenti;
    az.AzTerm.DescrAzTerm = righe(CampiAzioni[2].righe, cap::DescrAzione);
    az.AzTerm.Immagine_1 = testo(CampiAzioni[2].imm1, 250);
    az.AzTerm.Immagine_2 = testo(CampiAzioni[2].imm2, 250);
    r.SismaZ_presente = p.Spunta("CheckBox27");
    if (p.Indice("cmbZona") >= 0)
        r.ZonaSismica = p.Indice("cmbZona");
    auto& s = az.AzSism;
    s.FattStrutt = LeggiNumero(p.Testo("Edit_Q"));
    s.CoeffQ0 = LeggiNumero(p.Testo("Edit_q0"));
    s.CoeffQz = LeggiNumero(p.Testo("Edit_qz"));
    // Soil is stored from 0 and the topographic category below from 1; the loading code mirrors
    // this difference.
    if (p.Indice("cmbSuoloFond") >= 0)
        s.SuoloFond = static_cast<uint8_t>(p.Indice("cmbSuoloFond"));
    s.CoeffVisc = LeggiNumero(p.Testo("Edit_Smorz"));
    s.FattAmpl = LeggiNumero(p.Testo("Edit_CoeffTopo"));
    s.AliqSismSLU = LeggiNumero(p.Testo("Edit_AliquotaG_SLU"));
    s.AliqSismSLD = LeggiNumero(p.Testo("Edit_AliquotaG_SLD"));
    if (p.Indice("ComboImport") >= 0)
        s.CatTopo = p.Indice("ComboImport") + 1;
    r.DatiSpettro = p.DatiSpettroCorrente;
    az.DescrAzAltro = righe("RichEdit24", cap::DescrAltro);
    az.ImmAltro = testo("StaticText25", 250);
    az.NomeAltro = testo("TabSheet22", 50);

    // Limit-state check lists: each item's tick in its summary cells.
    for (const auto& l : ListeSL())
        SegnaListaVerifiche(r.SL, l.famiglia, l.tipo, l.danno, p.SpunteDi(l.nome));
    // Serviceability checks.
    // Serviceability checks, and the limits beside them as the engineer
    // reads or sets them: a text that is no figure, or a negative one,
    // keeps no limit (the report prints "-" for it).
    auto limite = [&](const char* n) {
        // A decimal comma is accepted here, so "0,6" gives 0.6. A figure counts if it lies
        // strictly between 0 and 100; 0 in the record stands for no limit.
        std::string t = p.Testo(n);
        std::replace(t.begin(), t.end(), ',', '.');
        bool ok = false;
        const double v = LeggiNumero(t, &ok);
        return ok && v > 0 && v < 100 ? static_cast<float>(v) : 0.0f;
    };
    for (const auto& c : SpunteSLE()) {
        // Family, state and kind form the address of the tick in the summary, the same address
        // that ScriviVerificheSL reads.
        r.SL.Verifiche[static_cast<std::size_t>(c.f)][static_cast<std::size_t>(c.s)][static_cast<std::size_t>(c.v)]
            .Eseguita = p.Spunta(c.nome);
        // Limits are kept per family and combination, counted from the characteristic one,
        // SR_SLERara, at 0. Stress, deflection and crack rows of one combination fill different
        // fields of the same cell, so they do not overwrite each other.
        auto& l = r.LimitiSLE[static_cast<std::size_t>(c.f)][static_cast<std::size_t>(c.s - report::SR_SLERara)];
        if (c.v == report::VR_TensEser) {
            l.fck = limite(c.ed1);
            l.fyk = limite(c.ed2);
        } else if (c.v == report::VR_Deform)
            l.freccia = limite(c.ed1);
        else
            l.fessura = limite(c.ed1);
    }
    // Slab kinds: the code of a ticked kind, 3 for the others.
    const auto solai = p.SpunteDi("CheckListBox14");
    for (std::size_t i = 0; i < r.Solaio.size(); ++i)
        r.Solaio[i] = i < solai.size() && solai[i] ? CodiceSolaio(i) : 3;

    // Geotechnical checks and damage limit state.
    r.VerGeo.indApproccio = static_cast<uint8_t>(p.Indice("ComboBox12") + 1);
    r.VerGeo.Stampata = p.Spunta("CheckBox61");
    const auto el = p.SpunteDi("CheckListBox20");
    for (std::size_t k = 0; k < r.VerGeo.ElemPresente.size(); ++k)
        r.VerGeo.ElemPresente[k] = k < el.size() && el[k];
    auto& sld = r.SLD;
    sld.EseguiVerifica = p.Spunta("CheckBox6");
    sld.EseguiVerResistenza = p.Spunta("CheckBox28");
    sld.NumTamp = p.Indice("SpinEdit5");
    for (std::size_t k = 0; k < PagineTamp.size(); ++k) {
        sld.NomeTamp[k] = testo(PagineTamp[k], 36);
        const auto& l = p.Linee(DescrTamp[k]);
        // An empty editor leaves the description in the record as it is.
        if (!l.empty()) {
            std::string t;
            // The lines are joined by line feeds into one text, whose limit of 200 characters
            // covers the breaks too. ScriviVerificheSL splits it again at the same character.
            for (std::size_t i = 0; i < l.size(); ++i) t += (i ? "\n" : "") + l[i];
            sld.SLDDescr[k] = taglia(EtichettaControllo(DescrTamp[k]), t, 200);
        }
    }
    sld.ValLim = testo("Edit37", 10);
    const int iLim = p.Indice("ComboBox2");
    if (iLim >= 0) {
        const auto voci = VociValoreLimiteSLD(r.normativa);
        // The infill kind is saved by its code and not by its place, because the list differs from
        // one building code to the other.
        if (iLim < static_cast<int>(voci.size()))
            sld.IndiceTamp = voci[static_cast<std::size_t>(iLim)].codice;
        sld.DescrValLim = Corta(p.VoceScelta("ComboBox2"), 200);
    }

    // Software, analysis, theory, combinations, norms.
    r.InfoCodCalc.NomeSoftware = testo("Edit32", 100);
    r.InfoCodCalc.Vers = testo("Edit33", 20);
    r.InfoCodCalc.Prod = testo("Edit34", 255);
    r.InfoCodCalc.Indirizzo = testo("Edit35", 255);
    r.InfoCodCalc.Descr = righe("RichEdit21", cap::DescrSoftware);
    if (p.Spunta("RadioButton1"))
        r.tipoStrutt = 1;
    else if (p.Spunta("RadioButton2"))
        r.tipoStrutt = 2;
    // Horizontal analysis has one field for both kinds of structure, filled from the groups of the
    // option chosen. As saved values start from 1, a group without a selection gives 0.
    if (p.Spunta("RadioButton1")) {
        r.tipoAnOrizz = p.Indice("RadioGroup7") + 1;
        r.tipoAnVert = p.Indice("RadioGroup8") + 1;
    } else {
        r.tipoAnOrizz = p.Indice("RadioGroup9") + 1;
        if (p.Indice("RadioGroup9") == 2)
            r.tipoDiscr = p.Indice("RadioGroup10") + 1;
    }
    r.TipoAnalisi = righe("RichEdit22", cap::Testo);
    r.TeoriaVerif = righe("RichEdit28", cap::Testo);
    r.ConCarVal = righe("RichEdit29", cap::Testo);
    r.Normative = righe("RichEdit30", cap::Testo);

    // Attachments.
    auto& al = r.Allegati;
    const auto forn = p.SpunteDi("CheckListBox15");
    const auto& nomiForn = p.VociDi("CheckListBox15");
    al.NumListaForn = static_cast<int32_t>(nomiForn.size());
    for (std::size_t i = 0; i < forn.size() && i < al.TipoListaForn.size(); ++i) {
        // The tick is saved for each fixed attachment, but the name is written for the ticked ones
        // alone.
        al.TipoListaForn[i] = forn[i];
        if (forn[i])
            al.NomeTipoListaForn[i] = Corta(nomiForn[i], 200);
    }
    // The user's own attachments are taken while "Altro" is ticked; otherwise the list in the
    // record stays as it is.
    if (forn.size() > 6 && forn[6]) {
        const auto& utente = p.VociDi("ListBox7");
        al.NumListaUtente = static_cast<int32_t>(utente.size());
        al.NomeTipoListaUtente = ListaRighe(utente, 200);
    }

    // Results summary.
    auto& sr = r.SommRisult;
    const auto viste = p.SpunteDi("CheckListBox6");
    // The number of views is the number of items, held to what the record has room for.
    sr.NumeroViste = static_cast<int32_t>(std::min<std::size_t>(viste.size(), TRisultati::MaxViste));
    if (sr.NumeroViste > 0) {
        for (int i = 1; i <= sr.NumeroViste; ++i) {
            // The window's array counts from 1 and the record from 0, hence the two different
            // indices for one view.
            sr.ImmViste[static_cast<std::size_t>(i - 1)] = Corta(p.ImmVisione[static_cast<std::size_t>(i)], 20);
            sr.selezionata[static_cast<std::size_t>(i - 1)] = viste[static_cast<std::size_t>(i - 1)];
        }
        const auto& tabs = p.VociDi("TabControl9");
        const int t = p.Indice("TabControl9");
        if (t >= 0 && t < TRisultati::MaxViste) {
            Ridimensiona(sr.NumLineeVis, tabs.size() + 1);
            if (static_cast<std::size_t>(t) + 1 < sr.NumLineeVis.size())
                sr.NumLineeVis[static_cast<std::size_t>(t) + 1] =
                    static_cast<int32_t>(RigheNelCampo(p.Linee("RichEdit32"), cap::DescrVista).size());
            // The description of the view shown goes into the record here; those of the other
            // views are already there since they were left.
            sr.DescrVis[static_cast<std::size_t>(t)] = righe("RichEdit32", cap::DescrVista);
        }
    }
}

} // namespace

void EditToVar(const TPannelliOvrum& p, TOvrum& r) { CopiaPannelli(p, r, nullptr); }

std::vector<TTestoTroppoLungo> TestiTroppoLunghi(const TPannelliOvrum& p, const TOvrum& r)
{
    // Runs the real copy on a duplicate, so the check follows the same limits as the save and the
    // caller's record is not altered. The duplicate is made on the heap, not on the stack.
    auto copia = std::make_unique<TOvrum>(r);
    std::vector<TTestoTroppoLungo> l;
    CopiaPannelli(p, *copia, &l);
    return l;
}

std::string MessaggioTestiTroppoLunghi(const std::vector<TTestoTroppoLungo>& l)
{
    std::string m = "La relazione non è stata salvata: ";
    // The sentence has a singular and a plural form. The function is meant for a list with at
    // least one entry.
    m += l.size() == 1 ? "un testo non si può conservare com'è"
                       : std::to_string(l.size()) + " testi non si possono conservare come sono";
    m += " nell'archivio. Correggerli e salvare di nuovo:";
    for (const auto& t : l) {
        m += "\n- " + t.campo + ": ";
        // An entry can have either fault or both; with both, a semicolon separates the two parts
        // on its line.
        if (t.caratteri > t.capacita)
            m += std::to_string(t.caratteri) + " caratteri, al più " + std::to_string(t.capacita);
        if (!t.nonConservati.empty())
            m += std::string(t.caratteri > t.capacita ? "; " : "") + "caratteri che l'archivio non conserva " +
                 t.nonConservati;
    }
    return m;
}

void aggiornaInterfaccia_DM2008(TPannelliOvrum& p)
{
    // A scratch record with just the data that the spectrum computation is given here: the hazard
    // of the site and the parameters read from the page. The report's own record is not involved.
    auto r = std::make_unique<TOvrum>();
    r->DatiSpettro = p.DatiSpettroCorrente;
    // In the order of the page's rows, the one that EditSpettro and CoefficientiSpettroPagina
    // follow.
    constexpr std::array<TStatoSpettro, 4> statiSpettro{SS_SLV, SS_SLC, SS_SLD, SS_SLO};
    for (std::size_t st = 0; st < 4; ++st) {
        const auto h = LeggiPericolosita(*r, statiSpettro[st]);
        // Three decimals, as the report prints them: the stored single
        // precision figures would otherwise show their binary tail.
        p.Testi[EditSpettro[st][0]] = FormatoF(h.ag, 3);
        p.Testi[EditSpettro[st][1]] = FormatoF(h.F0, 3);
        p.Testi[EditSpettro[st][2]] = FormatoF(h.TcStar, 3);
        // The site's hazard as the project has it: shown, never typed (the
        // report keeps the project's, which the calculation used).
        for (const char* n : EditSpettro[st]) p.Abilitati[n] = false;
    }
    auto& az = r->Azioni.AzSism;
    // Without a selection the clamp takes the first soil category, and likewise the first
    // topographic one, so the coefficients can be computed on an incomplete page.
    az.SuoloFond = static_cast<uint8_t>(std::clamp(p.Indice("cmbSuoloFond"), 0, 5));
    az.CatTopo = std::clamp(p.Indice("ComboImport"), 0, 3) + 1;
    az.CoeffVisc = LeggiNumero(p.Testo("Edit_Smorz"));
    az.FattStrutt = LeggiNumero(p.Testo("Edit_Q"));
    az.CoeffQz = LeggiNumero(p.Testo("Edit_qz"));
    // SpettriRelazione gives SLV, SLD, SLC, SLO; the page's order is SLV,
    // SLC, SLD, SLO.
    const auto s = SpettriRelazione(*r);
    // Translates a row of the page into a place in the computed set: row 1, SLC, reads place 2,
    // and row 2, SLD, reads place 1.
    constexpr std::array<std::size_t, 4> daSpettri{0, 2, 1, 3};
    for (std::size_t k = 0; k < 4; ++k) {
        const auto& x = s[daSpettri[k]];
        // The first figure of each half is the product of the soil factor and the topographic one.
        // The order S, TB, TC, TD, horizontal then vertical, must match the caption table.
        const std::array<double, 8> v{x.SsOrizz * x.St, x.TBOrizz, x.TCOrizz, x.TDOrizz,
                                      x.SsVert * x.St,  x.TBVert,  x.TCVert,  x.TDVert};
        for (std::size_t j = 0; j < 8; ++j) p.Testi[CoefficientiSpettroPagina[k][j]] = FormatoF(v[j], 2);
    }
}

void MostraVerificheSolaio(TPannelliOvrum& p, const report::TStatiLimite& sl, int voce)
{
    // The selection, the items and the ticks are replaced together, so the list of checks belongs
    // to the slab kind selected. A kind without checks leaves nothing selected.
    const auto v = VerificheTipoSolaio(sl, voce);
    p.Indici["CheckListBox14"] = v.voci.empty() ? -1 : voce;
    p.Voci["CheckListBox26"] = v.voci;
    p.SpunteVoci["CheckListBox26"] = v.spunte;
}

void ScriviVerificheSL(const TOvrum& r, TPannelliOvrum& p)
{
    for (const auto& l : ListeSL()) {
        // The items are set before the ticks, since SpunteDi measures the ticks against them.
        p.Voci[l.nome] = RiempiListaVerifiche(l.famiglia, l.tipo, l.danno);
        p.SpunteVoci[l.nome] = SpuntaListaVerifiche(r.SL, l.famiglia, l.tipo, l.danno);
    }
    for (const auto& l : ListeRisultati()) {
        p.Voci[l.nome] = RiempiListaVerifiche(l.famiglia, l.tipo, false);
        // A kind of check the results hold is ticked, the others as they were.
        const bool acciaio = l.famiglia == FL_Acciaio;
        const auto& blocco = acciaio ? r.VerAcciaio.B : r.VerLegno.B;
        // Starts from the ticks already present and only adds to them: a kind of check with
        // results is switched on, and none is switched off here.
        auto sp = p.SpunteDi(l.nome);
        for (std::size_t i = 0; i < sp.size(); ++i) {
            // Turns the item's place into the entry of the result block; an item without an entry
            // has no count to look up.
            const int voce = acciaio ? (i < OrdineAcciaio.size() ? OrdineAcciaio[i] : -1)
                                     : (i < OrdineLegno.size() ? OrdineLegno[i] : -1);
            if (voce >= 0 && ConteggioVoce(blocco, voce) > 0)
                sp[i] = true;
        }
        p.SpunteVoci[l.nome] = sp;
    }
    for (const auto& c : SpunteSLE()) {
        p.Spunte[c.nome] =
            r.SL.Verifiche[static_cast<std::size_t>(c.f)][static_cast<std::size_t>(c.s)][static_cast<std::size_t>(c.v)]
                .Eseguita;
        // The limits the record keeps for the family (imported, or set and
        // saved); a family with none keeps the panel's figures.
        const auto& fam = r.LimitiSLE[static_cast<std::size_t>(c.f)];
        // The question is asked for the family as a whole: one figure in any combination makes the
        // record the source for all its edits, and combinations without a figure are then shown
        // empty instead of with the starting values.
        const bool noti = std::any_of(fam.begin(), fam.end(), [](const TOvrum::TLimitiSLE& x) {
            return x.fck > 0 || x.fyk > 0 || x.freccia > 0 || x.fessura > 0;
        });
        if (!noti)
            continue;
        const auto& l = fam[static_cast<std::size_t>(c.s - report::SR_SLERara)];
        // The kind of check chooses the field of the cell, as in CopiaPannelli.
        const float a = c.v == report::VR_TensEser ? l.fck : c.v == report::VR_Deform ? l.freccia : l.fessura;
        p.Testi[c.ed1] = a > 0 ? TestoNumero(a) : std::string();
        if (*c.ed2)
            p.Testi[c.ed2] = l.fyk > 0 ? TestoNumero(l.fyk) : std::string();
    }
    std::vector<bool> solai(VociTipiSolaio().size(), false);
    // A kind counts as chosen when the record holds exactly the code that belongs to its place.
    for (std::size_t i = 0; i < solai.size() && i < r.Solaio.size(); ++i) solai[i] = r.Solaio[i] == CodiceSolaio(i);
    p.Voci["CheckListBox14"] = VociSolai();
    p.SpunteVoci["CheckListBox14"] = solai;
    // No slab type selected: its check list empty.
    MostraVerificheSolaio(p, r.SL, -1);
    // The floors' service page: the frequent and quasi-permanent checks the
    // summary holds (the stress box of the frequent combination is the
    // engineer's: the floors' chapter does not ask it).
    const auto servizio = ServizioSolaiVerificato(r.SL);
    for (const char* n : {"CheckBox36", "CheckBox37"}) p.Spunte[n] = servizio.Frequente;
    for (const char* n : {"CheckBox38", "CheckBox39", "CheckBox40"}) p.Spunte[n] = servizio.QuasiPermanente;
    p.Indici["ComboBox12"] = r.VerGeo.indApproccio >= 1 && r.VerGeo.indApproccio <= 2 ? r.VerGeo.indApproccio - 1 : -1;
    p.Spunte["CheckBox61"] = r.VerGeo.Stampata;
    p.SpunteVoci["CheckListBox20"] = std::vector<bool>(r.VerGeo.ElemPresente.begin(), r.VerGeo.ElemPresente.end());
    const auto& sld = r.SLD;
    p.Spunte["CheckBox6"] = sld.EseguiVerifica;
    p.Spunte["CheckBox28"] = sld.EseguiVerResistenza;
    // At least one infill is shown, and not more than the record can hold.
    p.Indici["SpinEdit5"] = std::clamp(sld.NumTamp, 1, TSLD::MaxTamp);
    for (std::size_t k = 0; k < PagineTamp.size(); ++k) {
        // An infill without a saved name gets the default title, "Tamp1" for the first.
        p.Testi[PagineTamp[k]] = sld.NomeTamp[k].empty() ? "Tamp" + std::to_string(k + 1) : sld.NomeTamp[k];
        VS righe;
        if (!sld.SLDDescr[k].empty()) {
            std::string riga;
            // Splits at the line feeds that the save put in. The piece after the last one is added
            // behind the loop, so a text without breaks gives one line.
            for (char ch : sld.SLDDescr[k]) {
                if (ch == '\n') {
                    righe.push_back(riga);
                    riga.clear();
                } else {
                    riga += ch;
                }
            }
            righe.push_back(riga);
        }
        p.Righe[DescrTamp[k]] = righe;
    }
    p.Testi["Edit37"] = sld.ValLim;
    VS limiti;
    // The items follow the building code of the report, and the saved code of the infill is then
    // looked up for that same building code to find its place.
    for (const auto& v : VociValoreLimiteSLD(r.normativa)) limiti.push_back(v.testo);
    p.Voci["ComboBox2"] = limiti;
    p.Indici["ComboBox2"] = IndiceValoreLimiteSLD(r.normativa, sld.IndiceTamp);
}

void VarToEdit(const TOvrum& r, const TEditoriRelazione& ed, TPannelliOvrum& p)
{
    auto mostra = [&](const char* n, const std::vector<std::string>& l) { p.Righe[n] = Mostra(l); };
    // Searches in the items already present, so a list has to be filled before this is called for
    // it. A text that is not found clears the selection.
    auto trova = [&](const char* n, const std::string& s) { p.Indici[n] = CercaTesto(p.VociDi(n), s); };

    mostra("RichEdit1", r.Oggetto);
    // The municipalities come from the record itself and must be in place before the saved one is
    // searched.
    p.Voci["ComboBox10"] = r.CoorCom.Nome;
    trova("ComboBox10", r.Loc.Comune);
    p.Testi["EditEx7"] = TestoNumero(r.Loc.Long);
    p.Testi["EditEx71"] = TestoNumero(r.Loc.Lat);
    trova("ComboBox8", r.Loc.Provincia);
    p.Testi["Edit3"] = r.Loc.Indirizzo;
    p.Testi["Edit7"] = r.Loc.Foglio;
    p.Testi["Edit8"] = r.Loc.Particella;
    p.Testi["Edit9"] = r.Loc.Sub;
    for (const auto& s : SchedeSoggetti()) {
        p.Testi[s.nome] = r.Sogg.*s.fNome;
        p.Testi[s.ind] = r.Sogg.*s.fInd;
        p.Testi[s.citta] = r.Sogg.*s.fCitta;
        trova(s.prov, r.Sogg.*s.fProv);
        p.Testi[s.tel] = r.Sogg.*s.fTel;
        if (s.fQual)
            p.Testi[s.qual] = r.Sogg.*s.fQual;
    }

    const auto& tc = r.TipoCostr;
    // Six kinds, 0 to 5; anything else in the record shows no selection.
    p.Indici["RadioGroup1"] = tc.indTipoStrutt <= 5 ? tc.indTipoStrutt : -1;
    if (tc.indTipoStrutt == 5)
        p.Testi["Edit22"] = tc.TipoStrutt;
    p.Spunte["CheckBox5"] = tc.EdificioIsolato;
    p.Spunte["CheckBox60"] = tc.EdificioEsistente;
    // The three lists depend on the kind of structure and the ductility class, so they are
    // reloaded before the saved indices are applied.
    const auto tipi = CaricaTipologieStrutturali(tc.indTipoStrutt, r.ClasseDutt);
    p.Voci["ListBox1"] = tipi.edificio;
    p.Voci["ListBox9"] = tipi.strutturale;
    p.Voci["ListBox8"] = tipi.collasso;
    auto indice = [&](const char* n, int i) {
        // An index that does not fit the list just loaded becomes no selection.
        p.Indici[n] = i >= 0 && i < static_cast<int>(p.VociDi(n).size()) ? i : -1;
    };
    indice("ListBox1", tc.indTipoEdificio);
    indice("ListBox9", tc.indTipoStrutturale);
    indice("ListBox8", tc.indModCollasso);
    // The "altro" entry shows the name the user gave it.
    for (const auto& [n, campo] : {std::pair{"ListBox1", &tc.TipoEdificio}, {"ListBox9", &tc.TipoStrutturale},
                                   {"ListBox8", &tc.ModCollasso}})
        if (!campo->empty() && VoceAltroScelta(p, n))
            p.Voci[n][static_cast<std::size_t>(p.Indice(n))] = *campo;

    const auto& dg = r.DescrGeom;
    p.Testi["Edit24"] = dg.Larg;
    p.Testi["Edit25"] = dg.Lung;
    p.Testi["Edit26"] = dg.Alt;
    // Sets the counter, tabs, window arrays and first page in one call; the same is done below for
    // sections, axonometric and other views.
    TabsAEdit(p, "SpinEdit1", "TabControl1", "RichEdit2", "StaticText8", dg.NumeroLiv, dg.NumLineeLiv, dg.Liv,
              p.NomiLivelli, p.ImmLivelli, &TLivelli::NomeLiv);
    const std::array<std::array<const char*, 3>, 4> prosp{{{"TabSheet1", "RichEdit3", "StaticText10"},
                                                          {"TabSheet2", "RichEdit4", "StaticText11"},
                                                          {"TabSheet3", "RichEdit5", "StaticText12"},
                                                          {"TabSheet4", "RichEdit6", "StaticText13"}}};
    for (std::size_t k = 0; k < 4; ++k) {
        p.Testi[prosp[k][0]] = dg.Prosp[k].NomeProsp;
        mostra(prosp[k][1], dg.Prosp[k].Descr);
        // The placeholder replaces an empty name, the same form that the rest of the window
        // expects for a missing picture.
        p.Testi[prosp[k][2]] = PieneNome(dg.Prosp[k].Immagine) ? dg.Prosp[k].Immagine : "...";
    }
    TabsAEdit(p, "SpinEdit2", "TabControl2", "RichEdit7", "StaticText14", dg.NumeroSez, dg.NumLineeSez, dg.Sez,
              p.NomeSez, p.ImmSez, &TSez::NomeSez);
    TabsAEdit(p, "SpinEdit3", "TabControl3", "RichEdit8", "StaticText15", dg.NumeroAss, dg.NumLineeAss, dg.Ass,
              p.NomeAss, p.ImmAss, &TAss::NomeAss);
    TabsAEdit(p, "SpinEdit4", "TabControl4", "RichEdit9", "StaticText16", dg.NumeroAltro, dg.NumLineeAltro, dg.Altro,
              p.NomeAltro, p.ImmAlt, &TDescrGeomAltro::NomeAltro);
    p.Testi["TabSheet7"] = dg.NomeAltro;

    mostra("RichEdit10", r.Conf.DescrNord);
    mostra("RichEdit11", r.Conf.DescrSud);
    mostra("RichEdit12", r.Conf.DescrEst);
    mostra("RichEdit13", r.Conf.DescrOvest);
    const auto& in = r.Inter;
    mostra("RichEdit14", in.DescrGas);
    mostra("RichEdit15", in.DescrAcqua);
    mostra("RichEdit16", in.DescrElettr);
    mostra("RichEdit17", in.DescrTel);
    mostra("RichEdit19", in.DescrFogne);
    VS interf;
    // Limited both by the saved number and by the size of the array, so a damaged count cannot
    // read past its end.
    for (int i = 0; i < in.NumInterf && i < TInterferenze::MaxInterf; ++i)
        interf.push_back(in.Interf[static_cast<std::size_t>(i)].NomeInterf);
    p.Voci["TabControl5"] = interf;
    p.Indici["TabControl5"] = interf.empty() ? -1 : 0;
    // The first interference is the page shown, and its line count is at place 1.
    p.Righe["RichEdit18"] =
        in.NumLineeInterf.size() > 1 ? PrimeRighe(in.Interf[0].Descr, in.NumLineeInterf[1]) : std::vector<std::string>{};

    mostra("RichEdit20", r.DescrCarGeo);
    const auto colonne = ed.Strati.caricaListaNomiColonne();
    VS combo, tabStrati;
    for (int i = 0; i < r.Stratig.NColonne && i < TInDatiStrati::MaxColonne; ++i) {
        // The pages go to the window's arrays, from which MostraScheda will fetch them; the
        // controls below get the first page.
        p.IndiceColStrati[static_cast<std::size_t>(i)] = r.Stratig.IndiceCol[static_cast<std::size_t>(i)];
        p.ImmStrati[static_cast<std::size_t>(i)] = r.Stratig.Immagine[static_cast<std::size_t>(i)];
        tabStrati.push_back("Stratigrafia " + std::to_string(i + 1));
    }
    p.Indici["SpinEdit6"] = std::clamp(r.Stratig.NColonne, 0, TInDatiStrati::MaxColonne);
    p.Voci["ComboBox9"] = colonne;
    // The saved index is checked against the columns the editor has now, as there may be fewer of
    // them.
    p.Indici["ComboBox9"] = r.Stratig.IndiceCol[0] >= 0 && r.Stratig.IndiceCol[0] < static_cast<int>(colonne.size())
                                ? r.Stratig.IndiceCol[0]
                                : -1;
    p.Voci["TabControl8"] = tabStrati;
    p.Indici["TabControl8"] = tabStrati.empty() ? -1 : 0;
    p.Testi["StaticText68"] = PieneNome(p.ImmStrati[0]) ? p.ImmStrati[0] : "...";
    p.Testi["Edit23"] = r.Stratig.DottGeo;
    mostra("RichEdit31", r.ModStrutt);

    // Materials: a kind in use lists the editor's materials.
    const auto& cm = r.CarMat;
    using TM = vantor2::TTipoMateriale;
    const std::array<std::tuple<const char*, const char*, bool, TM>, 5> tipiMat{{
        {"CheckBox1", "LB_Mat_Cls", cm.UsatoCls, TM::Cls},
        {"CheckBox2", "LB_Mat_AccArm", cm.UsatoAccCls, TM::AcciaioArmature},
        {"CheckBox3", "LB_Mat_AccCar", cm.UsatoAccCarp, TM::AcciaioCarpenteria},
        {"CheckBox4", "LB_Mat_Leg", cm.UsatoLegno, TM::Legno},
        {"CheckBox13", "LB_Mat_Mur", cm.UsatoMur, TM::Muratura},
    }};
    for (const auto& [spunta, lista, usato, tipo] : tipiMat)
        if (usato) {
            p.Spunte[spunta] = true;
            // Lists of unused kinds are left as they are, so in a fresh state they remain empty.
            p.Voci[lista] = ed.Materiali.caricaListaNomiMateriali(tipo);
            p.Indici[lista] = -1;
        }
    const auto& cls = p.VociDi("LB_Mat_Cls");
    p.Voci["TabControl7"] = cls;
    p.Indici["TabControl7"] = cls.empty() ? -1 : 0;
    // The mixes are copied to the arrays for each concrete that has a place, and the first of them
    // then goes to the controls, matching the tab selected above.
    for (std::size_t k = 0; k < cls.size() && k < TCarMateriali::NumMiscele; ++k) {
        p.TipoCemento[k] = cm.TipoCemento[k];
        p.Consistenza[k] = r.Consistenza[k];
        p.Cemento[k] = cm.Cemento[k];
        p.SabbiaCongl[k] = cm.SabbiaCongl[k];
        p.Ghiaia[k] = cm.Ghiaia[k];
        p.AcquaCongl[k] = cm.AcquaCongl[k];
        p.classeEspo[k] = cm.classeEspo[k];
        p.dimMAxAgg[k] = cm.dimMaxAgg[k];
    }
    trova("ComboBox4", cm.TipoCemento[0]);
    trova("ComboBox11", r.Consistenza[0]);
    p.Testi["Edit38"] = cm.Cemento[0];
    p.Testi["Edit42"] = cm.SabbiaCongl[0];
    p.Testi["Edit43"] = cm.Ghiaia[0];
    p.Testi["Edit44"] = cm.AcquaCongl[0];
    trova("ComboBox13", cm.classeEspo[0]);
    // An aggregate size that is not a whole number shows the least value.
    p.Indici["SpinEdit7"] = std::clamp(IntDa(cm.dimMaxAgg[0]), 1, 1000);
    if (cm.UsatoLegno) {
        const auto& leg = p.VociDi("LB_Mat_Leg");
        p.Voci["TabControl6"] = leg;
        p.Indici["TabControl6"] = leg.empty() ? -1 : 0;
        for (std::size_t k = 0; k < TCarMateriali::NumMiscele; ++k) p.KMod[k] = cm.KMod[k];
        p.Testi["Edit27"] = cm.KMod[0];
        // The saved class counts from 1. Outside 1 to 3 nothing is selected, and AggiungiMateriali
        // may then propose the first class.
        p.Indici["ComboBox1"] = cm.ClasseServizioLegno >= 1 && cm.ClasseServizioLegno <= 3 ? cm.ClasseServizioLegno - 1 : -1;
    }
    p.Spunte["CheckBox48"] = cm.PresMaltaForte;
    p.Testi["Edit2"] = cm.CemIdrNormMin;
    p.Testi["Edit39"] = cm.CemIdrNormMax;
    p.Testi["Edit12"] = cm.SabbiaMalta;
    p.Spunte["CheckBox49"] = cm.PresMaltaAllet;
    p.Testi["Edit15"] = cm.ResCompr;
    p.Testi["Edit20"] = cm.MaltaPremis;
    p.Testi["Edit40"] = cm.AcquaMaltaMin;
    p.Testi["Edit41"] = cm.AcquaMaltaMax;

    p.Indici["RadioGroup4"] = r.Vita.indice >= 1 && r.Vita.indice <= 3 ? r.Vita.indice - 1 : -1;
    p.Testi["EditEx1"] = std::to_string(r.Vita.Valore);
    p.Indici["RadioGroup5"] = r.indiceClasse >= 1 && r.indiceClasse <= 4 ? r.indiceClasse - 1 : -1;
    p.Indici["RadioGroup6"] = r.ClasseDutt >= 1 && r.ClasseDutt <= 2 ? r.ClasseDutt - 1 : -1;

    const auto& az = r.Azioni;
    p.Spunte["CheckBox7"] = az.StampaCarNeve;
    p.Spunte["CheckBox15"] = az.StampaAzVento;
    p.Spunte["CheckBox18"] = az.StampaAzTerm;
    p.Spunte["CheckBox19"] = az.StampaAzSism;
    // The flag decides, not the name: without attached data the caption shows the placeholder even
    // if a name was left in the record.
    p.Testi[CampiAzioni[0].file] = az.CarNeve.Neve ? az.CarNeve.FileNeve : "...";
    if (az.CarNeve.Neve)
        p.Neve = az.CarNeve.RNeve;
    mostra(CampiAzioni[0].righe, az.CarNeve.DescrNeve);
    p.Testi[CampiAzioni[0].imm1] = PieneNome(az.CarNeve.Immagine_1) ? az.CarNeve.Immagine_1 : "...";
    p.Testi[CampiAzioni[0].imm2] = PieneNome(az.CarNeve.Immagine_2) ? az.CarNeve.Immagine_2 : "...";
    p.Testi[CampiAzioni[1].file] = az.AzVento.Vento ? az.AzVento.FileVento : "...";
    if (az.AzVento.Vento)
        p.Vento = az.AzVento.RVento;
    mostra(CampiAzioni[1].righe, az.AzVento.DescrVento);
    p.Testi[CampiAzioni[1].imm1] = PieneNome(az.AzVento.Immagine_1) ? az.AzVento.Immagine_1 : "...";
    p.Testi[CampiAzioni[1].imm2] = PieneNome(az.AzVento.Immagine_2) ? az.AzVento.Immagine_2 : "...";
    p.Testi[CampiAzioni[2].file] = az.AzTerm.AzTerm ? az.AzTerm.FileAzTerm : "...";
    if (az.AzTerm.AzTerm)
        p.DatiTermiciCorrenti = az.AzTerm.RAzTerm;
    mostra(CampiAzioni[2].righe, az.AzTerm.DescrAzTerm);
    p.Testi[CampiAzioni[2].imm1] = PieneNome(az.AzTerm.Immagine_1) ? az.AzTerm.Immagine_1 : "...";
    p.Testi[CampiAzioni[2].imm2] = PieneNome(az.AzTerm.Immagine_2) ? az.AzTerm.Immagine_2 : "...";
    p.Spunte["CheckBox27"] = r.SismaZ_presente;
    p.Indici["cmbZona"] = r.ZonaSismica >= 0 && r.ZonaSismica <= 4 ? r.ZonaSismica : -1;
    const auto& s = az.AzSism;
    p.Testi["Edit_Q"] = TestoNumero(s.FattStrutt);
    p.Testi["Edit_q0"] = TestoNumero(s.CoeffQ0);
    p.Testi["Edit_qz"] = TestoNumero(s.CoeffQz);
    p.Indici["cmbSuoloFond"] = s.SuoloFond <= 5 ? s.SuoloFond : -1;
    p.Testi["Edit_Smorz"] = TestoNumero(s.CoeffVisc);
    p.Testi["Edit_CoeffTopo"] = TestoNumero(s.FattAmpl);
    p.Testi["Edit_AliquotaG_SLU"] = TestoNumero(s.AliqSismSLU);
    p.Testi["Edit_AliquotaG_SLD"] = TestoNumero(s.AliqSismSLD);
    // The categories T1 to T4 are saved as 1 to 4, whereas the soil above is saved from 0.
    p.Indici["ComboImport"] = s.CatTopo >= 1 && s.CatTopo <= 4 ? s.CatTopo - 1 : -1;
    // The spectrum page shows the site hazard as the record keeps it.
    p.DatiSpettroCorrente = r.DatiSpettro;
    // Must come after the seismic controls, because it reads the soil, topography, damping and
    // behaviour factors from them rather than from the record.
    aggiornaInterfaccia_DM2008(p);
    mostra("RichEdit24", az.DescrAzAltro);
    p.Testi["StaticText25"] = PieneNome(az.ImmAltro) ? az.ImmAltro : "...";
    p.Testi["TabSheet22"] = az.NomeAltro;

    ScriviVerificheSL(r, p);

    p.Testi["Edit32"] = r.InfoCodCalc.NomeSoftware;
    p.Testi["Edit33"] = r.InfoCodCalc.Vers;
    p.Testi["Edit34"] = r.InfoCodCalc.Prod;
    p.Testi["Edit35"] = r.InfoCodCalc.Indirizzo;
    mostra("RichEdit21", r.InfoCodCalc.Descr);
    p.Spunte["RadioButton1"] = r.tipoStrutt == 1;
    p.Spunte["RadioButton2"] = r.tipoStrutt == 2;
    // One field of the record serves both kinds of structure, so the option set just above decides
    // which group shows it.
    if (p.Spunta("RadioButton1")) {
        p.Indici["RadioGroup7"] = r.tipoAnOrizz - 1;
        p.Indici["RadioGroup8"] = r.tipoAnVert - 1;
    } else {
        p.Indici["RadioGroup9"] = r.tipoAnOrizz - 1;
        if (p.Indice("RadioGroup9") == 2)
            p.Indici["RadioGroup10"] = r.tipoDiscr - 1;
    }
    mostra("RichEdit22", r.TipoAnalisi);
    mostra("RichEdit28", r.TeoriaVerif);
    mostra("RichEdit29", r.ConCarVal);
    mostra("RichEdit30", r.Normative);

    const auto& al = r.Allegati;
    std::vector<bool> forn(VociAllegati().size(), false);
    // The ticks have the length of the fixed list, whatever the record holds, and missing ones
    // stay false.
    for (std::size_t i = 0; i < forn.size() && i < al.TipoListaForn.size(); ++i) forn[i] = al.TipoListaForn[i];
    p.SpunteVoci["CheckListBox15"] = forn;
    // The user's attachments are loaded when "Altro" is ticked, mirroring the condition under
    // which they are saved.
    if (forn[6]) {
        VS utente;
        for (int i = 0; i < al.NumListaUtente && i < static_cast<int>(al.NomeTipoListaUtente.size()); ++i)
            utente.push_back(al.NomeTipoListaUtente[static_cast<std::size_t>(i)]);
        p.Voci["ListBox7"] = utente;
        p.Indici["ListBox7"] = -1;
    }

    const auto& sr = r.SommRisult;
    p.Righe["RichEdit32"] = sr.NumLineeVis.size() > 1 ? PrimeRighe(sr.DescrVis[0], sr.NumLineeVis[1]) : VS{};
    VS viste;
    std::vector<bool> scelte;
    for (int i = 1; i <= sr.NumeroViste && i <= TRisultati::MaxViste; ++i) {
        // Picture names go to the window's array counted from 1, and also serve as the texts of
        // the tabs and of the check list.
        p.ImmVisione[static_cast<std::size_t>(i)] = sr.ImmViste[static_cast<std::size_t>(i - 1)];
        viste.push_back(sr.ImmViste[static_cast<std::size_t>(i - 1)]);
        scelte.push_back(sr.selezionata[static_cast<std::size_t>(i - 1)]);
    }
    p.Voci["TabControl9"] = viste;
    p.Indici["TabControl9"] = viste.empty() ? -1 : 0;
    p.Voci["CheckListBox6"] = viste;
    p.SpunteVoci["CheckListBox6"] = scelte;
    // The list shows which view the page shown describes.
    p.Indici["CheckListBox6"] = viste.empty() ? -1 : 0;
    // Last on purpose: the handlers work out enabled and visible states from the ticks, choices
    // and lists loaded above.
    AggiornaStatoGestori(p);
}

} // namespace ovrum
