/*
 * Writes the report's parts on strengthening of an existing structure, through the print functions
 * and shared text state of vantor. Two sources feed it: the strengthening records attached to
 * section types, picked by ConsolidamentiInUso and printed from a table description whose columns
 * are functions of a record, and the steel-strap records that members and joints point to through
 * IdFrp, printed as tables of merged cells. The tables take the type size in force when they open,
 * so that size has to be set before ApriTabella and put back after the table is closed.
 * StampaConsolidamentiElevazione and StampaConsolidamentiFondazione fix the order of the printed
 * parts.
 */
#include "report/existing/URelazione_Consolidamenti.h"

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "checkdata/strengthening/UConsolidamentiCAM.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Materiali.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"

namespace report {

namespace v = vantor;
using nubrel::TInputMovra;
using v::Format;
using vantor2::Consolidamento_Record;

namespace {

std::string SiNo(bool b) { return b ? "SI" : "NO"; }
std::string Gr(const std::string& t) { return v::Rtf_B1 + t + v::Rtf_B0; }

// Material numbers run from 1 to NumMaterialiPerTipo. A record that names no material (0) or a
// number past the list prints "-" and never reaches getNomeMateriale.
std::string NomeMateriale(const vantor2::TEditorMaterialiDialog& mat, vantor2::TTipoMateriale t, int n)
{
    if (n < 1 || n > vantor2::NumMaterialiPerTipo)
        return "-";
    return mat.getNomeMateriale(t, n);
}

// The model's own storey name wins. Without one, storey 0 reads "Fondazione" and the others "Piano
// " and their number, so an unnamed storey 2 prints as "Piano 2".
std::string NomePianoCons(const TInputMovra& m, int piano)
{
    const std::string n = m.DatiGenModello.getNomePiano(piano);
    return n.empty() ? (piano == 0 ? std::string("Fondazione") : "Piano " + std::to_string(piano)) : n;
}

// A table of the given widths at the size of the text around it
// (alignment 1 everywhere, the first column bold when asked), its header
// rows given by the writer; opened at once.
void ApriTabella(std::optional<TTabellaRel>& tab, const std::vector<int>& larghezze, bool primaGrassetto)
{
    // The table is built inside the optional because TTabellaRel cannot be copied. An optional
    // that already holds a table destroys it first, which closes that table if it is still open.
    // The -1 takes the size of the surrounding text, so the caller must have set that size before
    // this call.
    tab.emplace(ColonneRel(larghezze), TStileTabellaRel{false, primaGrassetto, true, -1});
    // This must come before Apri, which writes the header rows: the columns from ColonneRel carry
    // widths but no titles, and a row of blank titles would otherwise open the table.
    tab->SenzaTitoli();
    tab->Apri();
}

// One row of `n` cells made of groups: each group a text merged over `campi`
// cells (the join flag on every cell of a group but its last).
struct TGruppoCelle {
    std::string testo;
    int campi = 1;
};
// Spreads the groups from left to right over n cells. With n = 11 and groups of 1, 7 and 3 cells,
// the texts land in cells 0, 1 and 8, and the join flag is set on cells 1 to 6 and 8 to 9. Cells
// after the last group stay empty and unjoined. `gen` must be true when a text holds RTF control
// words.
void RigaGruppi(TTabellaRel& tab, int n, const std::vector<TGruppoCelle>& gruppi, bool intestazione,
                bool gen = false)
{
    std::vector<TCellaRel> celle(static_cast<std::size_t>(n));
    std::vector<bool> unione(static_cast<std::size_t>(n), false);
    // c runs on across the groups and is not reset: it is the next free cell of the row. The test
    // on n keeps groups that add up to more than the row from writing past the two vectors.
    int c = 0;
    for (const auto& g : gruppi)
        for (int k = 0; k < g.campi && c < n; ++k, ++c) {
            if (k == 0)
                celle[static_cast<std::size_t>(c)] = g.testo;
            // True on each cell of the group but its last. A group of one cell gives 1 < 1, so it
            // is never joined to its neighbour.
            unione[static_cast<std::size_t>(c)] = k + 1 < g.campi;
        }
    if (gen)
        tab.RigaRtf(celle, unione, intestazione);
    else
        tab.Riga(celle, unione, intestazione);
}
// Each text becomes a group of one cell, so nothing is merged. The row is as long as the list
// given, which is why the callers pass one text for each column, empty ones included.
void RigaSemplice(TTabellaRel& tab, const std::vector<std::string>& celle, bool intestazione, bool gen = false)
{
    std::vector<TGruppoCelle> g;
    for (const auto& t : celle)
        g.push_back({t, 1});
    RigaGruppi(tab, static_cast<int>(celle.size()), g, intestazione, gen);
}

// ---------------------------------------------------------------------------
// Strengthening types of the section types

using TValore = std::function<std::string(const Consolidamento_Record&)>;
// One column of a strengthening table. `valore` turns a record into the cell's text at print time,
// so the same description serves any number of records.
struct TColonnaCons {
    std::string intestazione;
    int larghezza;
    TValore valore;
};
// All that StampaTabellaConsolidamenti needs for one kind of strengthening. The kind decides what
// the slots of a record's R and B arrays mean, so the columns are valid for records of `tipo`
// alone.
struct TTabellaCons {
    uint8_t tipo;
    std::string titolo;
    std::vector<std::string> prima, dopo; // legend before and after "ARMATURA"
    std::vector<TColonnaCons> colonne;
    // Counted from 0, so it is also the number of columns to its left. The group row uses it in
    // both senses.
    int primaArmatura;                    // first column under "ARMATURA"
};

// Strengthening records of kind K on the section types in use that are not
// foundation sections, each once, in the order the sections first carry them.
std::vector<int> ConsolidamentiInUso(const TInputMovra& m, uint8_t tipo, bool fondazione)
{
    // The result holds record indexes counted from 0, as EditorConsolidamenti.Tipo takes them,
    // while the sections store them counted from 1.
    std::vector<int> out;
    std::vector<bool> visto(static_cast<std::size_t>(m.EditorConsolidamenti.Conta()), false);
    // Section types that at least one member uses. Storeys are counted from 0 up to and including
    // numPiani, members from 1. A type that is defined but assigned to no member contributes
    // nothing to the report.
    std::set<int> usate;
    for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n)
            usate.insert(m.GestioneAste.getAsta1(p, n).Sezione);
    const auto& ed = m.EditorTipologie;
    // The walk goes by section type number and not by member, so the order of the rows does not
    // depend on where in the model a section is used.
    for (int t = 1; t <= ed.numTipologie(); ++t) {
        if (!usate.count(t))
            continue;
        const vantor2::TSezione& s = ed.Tipologia(t);
        if (s.Fondazione != fondazione || s.NumConsolidamenti == 0)
            continue;
        // Entries are read from index 1, and at most ten of them whatever count the section
        // declares.
        const int num = std::min<int>(s.NumConsolidamenti, 10);
        for (int j = 1; j <= num; ++j) {
            const int r = s.Consolidamenti[j] - 1; // the section keeps type numbers from 1
            // An entry of 0 gives -1 and is an empty slot. A number past the list is dropped too,
            // before it can index `visto`. With 5 records, entries 3, 0, 3 and 7 give 2, -1, 2 and
            // 6: record 2 is taken once and the rest is skipped.
            if (r < 0 || r >= m.EditorConsolidamenti.Conta())
                continue;
            if (!visto[static_cast<std::size_t>(r)] && m.EditorConsolidamenti.Tipo(r).Tipo == tipo)
                out.push_back(r);
            // Marked even when the record is of another kind. That loses nothing, since a record's
            // kind is the same whichever section carries it.
            visto[static_cast<std::size_t>(r)] = true;
        }
    }
    return out;
}

// Prints one kind of strengthening: title, legend, then a table with one row for each record.
// Kinds with no record in use print no title and no table, but the type size is still set to 10
// and one blank line is written, so the next part starts from the same state either way.
void StampaTabellaConsolidamenti(const TInputMovra& m, const TTabellaCons& t)
{
    const auto righe = ConsolidamentiInUso(m, t.tipo, false);
    if (!righe.empty()) {
        v::StampaGenCr3(Gr(t.titolo));
        RigaVuota();
        for (const auto& l : t.prima)
            v::StampaGenCr3(l);
        RigaVuota();
        v::StampaGenCr3("ARMATURA");
        for (const auto& l : t.dopo)
            v::StampaGenCr3(l);
        RigaVuota();
        // The legend above is printed at the size found on entry. The 6 points have to be set
        // here, between the legend and ApriTabella, because the table reads the size around it
        // when it opens.
        v::StampaCharSize = 6;
        std::vector<int> larghezze;
        for (const auto& c : t.colonne)
            larghezze.push_back(c.larghezza);
        std::optional<TTabellaRel> tabella;
        ApriTabella(tabella, larghezze, true);
        TTabellaRel& tab = *tabella;
        const int n = static_cast<int>(t.colonne.size());
        // Splits the width between the general columns and the bars. For column jacketing there
        // are 16 columns and primaArmatura is 4, so the blank group covers 4 cells and "ARMATURA"
        // the other 12.
        RigaGruppi(tab, n, {{"", t.primaArmatura}, {"ARMATURA", n - t.primaArmatura}}, true);
        std::vector<std::string> h;
        for (const auto& c : t.colonne)
            h.push_back(c.intestazione);
        RigaSemplice(tab, h, true);
        for (int r : righe) {
            const Consolidamento_Record& rec = m.EditorConsolidamenti.Tipo(r);
            std::vector<std::string> celle;
            // Cells are computed in the order of the column descriptions, the same order that gave
            // the widths and the titles. Adding a column to `colonne` therefore keeps the three in
            // step.
            for (const auto& c : t.colonne)
                celle.push_back(c.valore(rec));
            RigaSemplice(tab, celle, false);
        }
        // This way of closing does not restore the body text size; the assignment after the block
        // does.
        tab.ChiudiSenzaTesto();
    }
    v::StampaCharSize = 10;
    RigaVuota();
}

// Builds a column that prints slot i of the record's R array. The index is captured by value,
// since the function is called long after this one has returned.
TValore Reale(int i) { return [i](const Consolidamento_Record& r) { return Format("%f", {r.R[i]}); }; }
// The same for the B array, which holds counts, diameters and spacings. The cast gives Format the
// int that "%d" stands for.
TValore Intero(int i) { return [i](const Consolidamento_Record& r) { return Format("%d", {static_cast<int>(r.B[i])}); }; }
TValore Nome() { return [](const Consolidamento_Record& r) { return r.get_Testo1(); }; }

// The material dialog is captured by reference, so it must outlive the table description. Here the
// description is built and printed inside one call that receives `mat` from its caller.
TValore Cls(const vantor2::TEditorMaterialiDialog& mat, int i)
{
    return [&mat, i](const Consolidamento_Record& r) { return NomeMateriale(mat, vantor2::TTipoMateriale::Cls, r.B[i]); };
}
TValore Barre(const vantor2::TEditorMaterialiDialog& mat, int i)
{
    return [&mat, i](const Consolidamento_Record& r) {
        return NomeMateriale(mat, vantor2::TTipoMateriale::AcciaioArmature, r.B[i]);
    };
}

// The bar columns common to kinds 16 to 19, after the materials.
std::vector<TColonnaCons> ColonneBarreTrave(const vantor2::TEditorMaterialiDialog& mat, bool perLato, bool distanza)
{
    // The columns are in reading order, not in slot order: the bottom bar count is B[4] and the
    // top one B[3]. Slots 1 to 8 and 10 of B are used here, and slot 9 is the concrete that the
    // callers print before these columns. `perLato` changes the title alone, the slot is the same.
    std::vector<TColonnaCons> c = {
        {"Materiale Barre", 1000, Barre(mat, 10)},
        {"Diam. reggistaffe [mm]", 1000, Intero(1)},
        {"Numero arm. long. Inf.", 1000, Intero(4)},
        {perLato ? "Numero arm. long. sup. per lato" : "Numero arm. long. sup.", 1000, Intero(3)},
        {"Diametro arm. long. [mm]", 1000, Intero(2)},
    };
    // R[3] is this distance just for the rib under a flat beam. The other three beam kinds print
    // the same slot as a height increase, so `distanza` has to stay false for them.
    if (distanza)
        c.push_back({"Distanza arm. sup. [mm]", 1000,
                     [](const Consolidamento_Record& r) { return Format("%1.0f", {r.R[3]}); }});
    for (TColonnaCons x : std::vector<TColonnaCons>{{"Num. arm. parete", 1000, Intero(6)},
                                                    {"Diam. arm. parete [mm]", 1000, Intero(5)},
                                                    {"Passo staffe [cm]", 1000, Intero(7)},
                                                    {"Diam. staffe [mm]", 1000, Intero(8)}})
        c.push_back(x);
    return c;
}

// Legend lines that match the columns of ColonneBarreTrave: the callers must pass the same
// `perLato` and `distanza` to both, or the legend would explain a column the table does not show.
// `tab` is the number of tabs after a short label; longer labels take one less, so it must be at
// least 1.
const std::vector<std::string> DopoTrave(bool perLato, bool distanza, int tab)
{
    const std::string t(static_cast<std::size_t>(tab), '\t');
    std::vector<std::string> l = {
        "Materiale Barre" + t + ": tipo di acciaio delle barre usato per il consolidamento",
        "Diam. Reggistaffe" + std::string(static_cast<std::size_t>(tab - 1), '\t') + ": diametro barre armature reggistaffe;",
        "Numero arm. long. Inf." + std::string(static_cast<std::size_t>(tab - 1), '\t') +
            ": numero di ferri long. Inf. intermedi presenti nel consolidamento (esclusi i reggistaffe);",
        perLato ? "Numero arm. long. Sup per lato\t: numero di ferri long. Sup. per lato presenti nel consolidamento (esclusi i reggistaffe)"
                : "Numero arm. long. sup.\t: numero di ferri long. Sup. intermedi presenti nel consolidamento (esclusi i reggistaffe)",
        "Diametro arm. long." + std::string(static_cast<std::size_t>(tab - 1), '\t') +
            ": diametro barre armature longitudinali della sezione consolidata;",
    };
    if (distanza)
        l.push_back("Distanza arm. sup.\t: distanza dall’estremo superiore del rinforzo delle armature longitudinali sup. intermedie;");
    // The empty text prints as a blank line and sets the wall bars and stirrups apart from the
    // longitudinal bars.
    l.push_back("");
    l.push_back("Num. arm parete" + t + ": numero di ferri long. di parete per lato presenti nel consolidamento");
    l.push_back("Diam. arm. parete" + std::string(static_cast<std::size_t>(tab - 1), '\t') +
                ": diametro barre armature di parte presenti nel consolidamento;");
    l.push_back("Passo staffe" + t + ": passo barre armature trasversali;");
    l.push_back("Diam. Staffe" + t + ": diametro barre armature trasversali;");
    return l;
}

// Column jacketing, kind 15.
TTabellaCons TabellaPilastro(const TInputMovra& m, const vantor2::TEditorMaterialiDialog& mat)
{
    // The cover of the inner bars comes from the general data of the model, not from the record,
    // so it is equal on each row that shows it.
    const float cop = m.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[3];
    TTabellaCons t;
    t.tipo = vantor2::ctAllargamentoPilastro;
    t.titolo = "Allargamenti Pilastro";
    t.prima = {"Nome\t\t\t: Nome del consolidamento applicato per aumento portanza",
               "All. Base\t\t: allargamento della base del pilastro, per lato, per il consolidamento dello stesso;",
               "All. Altezza\t\t: allargamento dell’altezza del pilastro, per lato, per il consolidamento dello stesso;",
               "Materiale cls\t\t: tipo di cls usato per il consolidamento;"};
    // Entries that begin with tabs carry on the sentence of the entry before them. They are
    // separate prints, so the tabs are what lines them up under the description.
    t.dopo = {"Materiale Barre\t\t: tipo di acciaio delle barre usato per il consolidamento;",
              "Diam. Reggistaffe\t: diametro barre armature reggistaffe;",
              "Numero arm. long. base\t: numero di ferri longitudinali intermedi presenti nel consolidamento lungo la base della",
              "\t\t\t sezione consolidata (esclusi i reggistaffe);",
              "Numero arm. long. altezza\t: numero di ferri longitudinali intermedi presenti nel consolidamento lungo l’altezza della",
              "\t\t\t sezione consolidata (esclusi i reggistaffe);",
              "Diametro arm. long.\t: diametro barre armature longitudinali lungo la base e l’altezza della sezione consolidata;",
              "Presenza arm. interna\t: presenza oppure no di armatura interna longitudinale supplementare;",
              "Diametro arm. interna\t: diametro dell’eventuale armatura interna longitudinale supplementare;",
              "Copriferro arm. interna\t: copriferro dell’eventuale armatura interna longitudinale supplementare;",
              "Passo staffe\t\t: passo barre armature trasversali;",
              "Diam. Staffe\t\t: diametro barre armature trasversali;",
              "Passo staffe Nodo testa\t: passo barre armature trasversali nel nodo in testa al pilastro;",
              "Diam. staffe Nodo testa\t: diametro barre armature trasversali nel nodo in testa al pilastro;"};
    // The slots differ from those of the beam kinds: the materials are B[8] and B[9] here, against
    // B[9] and B[10] there, and B[3] and B[4] count the bars along the base and along the height.
    // The two details of the inner bars print "-" when ArmaturaInterna is not set, whatever the
    // record holds in B[5]. `cop` is captured by value because this function returns before the
    // cells are computed.
    t.colonne = {
        {"Nome", 800, Nome()},
        {"All. Base [cm]", 600, Reale(1)},
        {"All. Altezza [cm]", 700, Reale(2)},
        {"Materiale cls", 650, Cls(mat, 8)},
        {"Materiale Barre", 650, Barre(mat, 9)},
        {"Diam. reggistaffe [mm]", 700, Intero(1)},
        {"Numero arm. long. base", 700, Intero(3)},
        {"Numero arm. long. altezza", 700, Intero(4)},
        {"Diametro arm. long. [mm]", 700, Intero(2)},
        {"Presenza arm. interna", 800, [](const Consolidamento_Record& r) { return std::string(r.ArmaturaInterna ? "Presente" : "Assente"); }},
        {"Diametro arm. Interna [mm]", 800,
         [](const Consolidamento_Record& r) { return r.ArmaturaInterna ? Format("%d", {static_cast<int>(r.B[5])}) : std::string("-"); }},
        {"Copriferro arm. Interna [cm]", 800,
         [cop](const Consolidamento_Record& r) { return r.ArmaturaInterna ? Format("%f", {cop}) : std::string("-"); }},
        {"Passo staffe [cm]", 700, Intero(6)},
        {"Diam. staffe [mm]", 800, Intero(7)},
        {"Passo staffe Nodo testa [cm]", 800, Intero(10)},
        {"Diam. staffe Nodo testa [cm]", 800, Intero(11)},
    };
    // Name, the two enlargements and the concrete come before the bars. This number has to follow
    // any column added or removed ahead of "Materiale Barre".
    t.primaArmatura = 4;
    return t;
}

} // namespace

void StampaTitoloConsolidamenti()
{
    StampaIntestazione(2, " Elenco e Caratteristiche dei Consolidamenti.");
    // Bold is shared print state, so it is turned off here whatever the heading left behind. Text
    // printed next would otherwise take the heading's weight.
    v::StampaBold = false;
    v::StampaGenCr3("");
}

void StampaTitoloConsolidamentiElevazione()
{
    StampaIntestazione(3, " Consolidamenti in Elevazione.");
    v::StampaBold = false;
    v::StampaGenCr3("");
}

void StampaAllargamentiPilastro(const TInputMovra& m, const vantor2::TEditorMaterialiDialog& mat)
{
    StampaTabellaConsolidamenti(m, TabellaPilastro(m, mat));
}

void StampaRinforziInferioriTrave(const TInputMovra& m, const vantor2::TEditorMaterialiDialog& mat)
{
    TTabellaCons t;
    t.tipo = vantor2::ctRinforzoInferioreTrave;
    t.titolo = "Rinforzo inferiore trave";
    t.prima = {"Nome\t\t\t\t: nome della tipologia di consolidamento;",
               "All. Base DX\t\t\t: allargamento della base della trave a destra per il consolidamento della stessa;",
               "All. Base SX\t\t\t: allargamento della base della trave a sinistra per il consolidamento della stessa;",
               "Aumento Altezza\t\t\t: allargamento dell’altezza della trave dal lato inferiore per il consolidamento della stessa;",
               "Spess. solaio\t\t\t: spessore del solaio adiacente  a partire dall’estradosso della trave.",
               "Materiale cls\t\t\t: tipo di cls usato per il consolidamento"};
    // Three tabs because the labels of this legend are aligned one stop further right than those
    // of the other beam kinds, which pass 2.
    t.dopo = DopoTrave(true, false, 3);
    t.colonne = {{"Nome", 2000, Nome()},
                 {"All. Base DX [cm]", 1000, Reale(1)},
                 {"All. Base SX [cm]", 1000, Reale(2)},
                 {"Aumento Altezza [cm]", 1000, Reale(3)},
                 {"Spess. Solaio [cm]", 1000, Reale(4)},
                 {"Materiale cls", 1000, Cls(mat, 9)}};
    // Taken before the bar columns are appended, while the size still equals the number of general
    // columns. Here it is 6, and the 9 bar columns that follow make a table of 15. Moved after the
    // loop it would leave no cell for "ARMATURA".
    t.primaArmatura = static_cast<int>(t.colonne.size());
    for (const auto& c : ColonneBarreTrave(mat, true, false))
        t.colonne.push_back(c);
    StampaTabellaConsolidamenti(m, t);
}

void StampaAllargamentiTrave(const TInputMovra& m, const vantor2::TEditorMaterialiDialog& mat)
{
    TTabellaCons t;
    t.tipo = vantor2::ctAllargamentoTrave;
    t.titolo = "Allargamento trave";
    t.prima = {"Nome\t\t\t: nome della tipologia di consolidamento;",
               "All. Base DX\t\t: allargamento della base della trave a destra per il consolidamento della stessa;",
               "All. Base SX\t\t: allargamento della base della trave a sinistra per il consolidamento della stessa;",
               "Aumento Altezza sup.\t: allargamento dell’altezza della trave dal lato superiore per il consolidamento della stessa;",
               "Aumento Altezza inf.\t: allargamento dell’altezza della trave dal lato inferiore per il consolidamento della stessa;",
               "Materiale cls\t\t: tipo di cls usato per il consolidamento"};
    t.dopo = DopoTrave(false, false, 2);
    // The same R slots as in the bottom strengthening hold other quantities here: R[3] is the
    // increase on the upper side and R[4] the one on the lower side, where that table reads a
    // single increase and a slab thickness.
    t.colonne = {{"Nome", 2000, Nome()},
                 {"All. Base DX [cm]", 1000, Reale(1)},
                 {"All. Base SX [cm]", 1000, Reale(2)},
                 {"Aumento Altezza Sup. [cm]", 1000, Reale(3)},
                 {"Aumento Altezza Inf. [cm]", 1000, Reale(4)},
                 {"Materiale cls", 1000, Cls(mat, 9)}};
    t.primaArmatura = static_cast<int>(t.colonne.size());
    for (const auto& c : ColonneBarreTrave(mat, false, false))
        t.colonne.push_back(c);
    StampaTabellaConsolidamenti(m, t);
}

void StampaRinforziTrave(const TInputMovra& m, const vantor2::TEditorMaterialiDialog& mat)
{
    TTabellaCons t;
    t.tipo = vantor2::ctRinforzoTrave;
    t.titolo = "Rinforzo trave";
    t.prima = {"Nome\t\t\t: nome della tipologia di consolidamento;",
               "Base rinforzo\t\t: larghezza del rinforzo della trave per il consolidamento della stessa;",
               "Aumento Altezza sez. sup.\t: altezza del rinforzo della trave dal lato superiore per il consolidamento della stessa;",
               "Aumento Altezza sez. inf.\t: altezza del rinforzo della trave dal lato inferiore per il consolidamento della stessa;",
               "Materiale cls\t\t: tipo di cls usato per il consolidamento"};
    t.dopo = DopoTrave(false, false, 2);
    // One dimension less than the enlargement: the strengthening has a single width in R[1], so
    // the upper and lower heights move to R[2] and R[3].
    t.colonne = {{"Nome", 2000, Nome()},
                 {"Base rinforzo [cm]", 1000, Reale(1)},
                 {"Aumento Altezza Sup. [cm]", 1000, Reale(2)},
                 {"Aumento Altezza Inf. [cm]", 1000, Reale(3)},
                 {"Materiale cls", 1000, Cls(mat, 9)}};
    t.primaArmatura = static_cast<int>(t.colonne.size());
    for (const auto& c : ColonneBarreTrave(mat, false, false))
        t.colonne.push_back(c);
    StampaTabellaConsolidamenti(m, t);
}

void StampaNervatureTraveASpessore(const TInputMovra& m, const vantor2::TEditorMaterialiDialog& mat)
{
    TTabellaCons t;
    t.tipo = vantor2::ctNervaturaTraveASpessore;
    t.titolo = "Nervatura trave a spessore";
    t.prima = {"Nome\t\t\t: nome della tipologia di consolidamento;",
               "Base nervatura\t\t: larghezza della nervatura inferiore di rinforzo per il consolidamento della trave;",
               "Altezza nervatura\t\t: altezza della nervatura inferiore di rinforzo per il consolidamento della trave;",
               "Materiale cls\t\t: tipo di cls usato per il consolidamento"};
    // This is the one beam kind that asks for the distance of the upper bars, in the legend here
    // and in the columns below. It gives 4 general columns and 10 bar columns.
    t.dopo = DopoTrave(false, true, 2);
    t.colonne = {{"Nome", 2000, Nome()},
                 {"Base nervatura [cm]", 1000, Reale(1)},
                 {"Altezza nervatura [cm]", 1000, Reale(2)},
                 {"Materiale cls", 1000, Cls(mat, 9)}};
    t.primaArmatura = static_cast<int>(t.colonne.size());
    for (const auto& c : ColonneBarreTrave(mat, false, true))
        t.colonne.push_back(c);
    StampaTabellaConsolidamenti(m, t);
}

// ---------------------------------------------------------------------------
// Steel-strap (CAM) strengthening

namespace {

// A member with its storey and its strengthening record, held by value. The printing loops can
// therefore work on the list without going back to the model's member and record stores.
struct TAstaCAM {
    int piano = 0;
    nubrel::TAstaMovra asta;
    nubrel::TRecordFrp rec;
};

// The members with a steel-strap strengthening: in the order of the report's
// solver input (each model member once), or in model order without one.
std::vector<TAstaCAM> AsteCAM(const TInputMovra& m)
{
    std::vector<int> globali;
    const int nGlob = m.GestioneAste.getNumElemsGlob();
    // With a solver input at hand, its order is followed. Its entries count from index 1; entries
    // whose Origine is not 0 and those with no valid model member are left out.
    if (SefInputRel) {
        std::set<int> visti;
        for (std::size_t i = 1; i < SefInputRel->Aste.size(); ++i) {
            const auto& a = SefInputRel->Aste[i];
            if (a.Origine != 0 || a.AstaModello < 1 || a.AstaModello > nGlob)
                continue;
            // insert reports whether the number was new. A model member that the solver input
            // splits into several pieces is thus listed once, at the place of its first piece.
            if (visti.insert(a.AstaModello).second)
                globali.push_back(a.AstaModello);
        }
    } else {
        for (int g = 1; g <= nGlob; ++g)
            globali.push_back(g);
    }
    std::vector<TAstaCAM> out;
    for (int g : globali) {
        TAstaCAM x;
        int num = 0;
        // Fills the storey, the number within the storey and the member. The number within the
        // storey is not used afterwards.
        m.GestioneAste.getAstaGlob(g, x.piano, num, x.asta);
        // An IdFrp of 0 or past the stored records means no strengthening to print. The test has
        // to come before GetFrp, which is called with this number.
        if (x.asta.IdFrp < 1 || x.asta.IdFrp > m.GestioneFrp.Conta())
            continue;
        x.rec = m.GestioneFrp.GetFrp(x.asta.IdFrp);
        // The record store also serves other classes of strengthening. Class 2 is the one these
        // tables describe.
        if (x.rec.Classe() != 2)
            continue;
        out.push_back(x);
    }
    return out;
}

// Members are split in two by this test alone: whatever is not horizontal is printed with the
// columns.
bool Trave(const nubrel::TAstaMovra& a) { return nubrel::AstaOrizzontale(a.TipoAsta); }

// A section number outside the list counts as not being a foundation section. A beam with such a
// number is therefore printed with the elevation beams instead of being lost from both lists.
bool SezioneFondazione(const TInputMovra& m, int sezione)
{
    return sezione >= 1 && sezione <= m.EditorTipologie.numTipologie() && m.EditorTipologie.Tipologia(sezione).Fondazione;
}

// Cells in each row of the column and beam tables. The widths given to ApriTabella and the groups
// of each row have to add up to these numbers; for columns, 1 + 7 + 3 = 11.
constexpr int ColonnePilastro = 11, ColonneTrave = 13;

std::string Corsivo(const std::string& t) { return v::Rtf_I1 + t + v::Rtf_I0; }

} // namespace

// Adds one strengthened zone to a table that the caller has opened with the 11 columns of a column
// table. It writes four header rows, then one row of figures.
void StampaBloccoRinforzoCAMPilastro(TTabellaRel& tab, const std::string& etichetta, const checkdata::TZonaPilastroCAM& b)
{
    const int n = ColonnePilastro;
    // The italic codes around the label are RTF control words, hence the last argument; as plain
    // text they would not act as codes.
    RigaGruppi(tab, n, {{Corsivo(etichetta), 11}}, true, true);
    RigaGruppi(tab, n, {{"Luce [%]", 1}, {"Trasversali", 7}, {"Spigoli", 3}}, true);
    // The strap group covers the last five cells of the seven under "Trasversali": number and
    // width stand on their own. The three cells of the corner angles are joined and left blank, as
    // their titles come in the next row.
    RigaGruppi(tab, n, {{"", 1}, {"Numero", 1}, {"Larghezza [cm]", 1}, {"Nastri", 5}, {"", 3}}, true);
    RigaSemplice(tab, {"", "", "", "Avvolgimenti", "Spessore [mm]", "Resistemza [%]", "ftk [daN/cm²]", "fyk [daN/cm²]",
                  "Larghezza [cm]", "Spessore [mm]", "Connessi"},
                 true);
    const auto& z = b.Nastri;
    // The strap figures come from the zone's Nastri, the corner angles from the zone itself. Of
    // the connectors the table shows just whether the zone has them.
    RigaSemplice(tab, {Format("%1.0f", {z.Luce}), Format("%d", {z.NumNastri}), Format("%f", {z.Larghezza}),
                  Format("%d", {z.Avvolgimenti}), Format("%f", {z.Spessore}), Format("%d", {z.Resistenza}),
                  Format("%f", {z.ftk}), Format("%f", {z.fyk}), Format("%f", {b.SpigoliLarghezza}),
                  Format("%f", {b.SpigoliSpessore}), SiNo(b.Connettori.has_value())},
                 false);
}

// Prints one table for each strengthened column of the model. There is no selector between
// elevation and foundation as there is for beams and joints, so one call covers them all.
void StampaPilastriRinforziCAM(const TInputMovra& m)
{
    bool primo = true;
    for (const auto& x : AsteCAM(m)) {
        if (Trave(x.asta))
            continue;
        // The title waits for the first column found, so a model without any prints no title. The
        // closing blank lines after the loop are printed in both cases.
        if (primo) {
            v::StampaGenCr3(Gr("Pilastri con rinforzi CAM"));
            RigaVuota();
            primo = false;
        }
        const auto r = checkdata::RigaPilastroCAM(x.rec, NomePianoCons(m, x.piano), x.asta.Filo1);
        // Repeated for each member, ahead of ApriTabella, because the table takes its size from
        // the text around it.
        ImpostaCarattereTabelle();
        // Declared inside the loop, so each member has a table of its own. If a print throws, the
        // table's destructor still closes it.
        std::optional<TTabellaRel> tabella;
        // The eleven widths add up to 10000 twips.
        ApriTabella(tabella, {800, 800, 900, 1200, 800, 1000, 1000, 1000, 900, 800, 800}, false);
        TTabellaRel& tab = *tabella;
        const int n = ColonnePilastro;
        RigaGruppi(tab, n, {{Format("PILASTRO - Filo %d - Piano: ", {x.asta.Filo1}) + r.NomePiano, 11}}, true);
        RigaGruppi(tab, n, {{"Unico Blocco", 5}, {"", 1}, {"Rinforzo Taglio Attivo", 5}}, true);
        RigaGruppi(tab, n, {{SiNo(r.UnicoBlocco), 5}, {"", 1}, {SiNo(r.RinfTaglioAttivo), 5}}, false);
        // A single block keeps its data in the head zone, so Testa is printed under the label
        // "Blocco" and Piede is not looked at. With separate zones, each one is printed if it is
        // present.
        if (r.UnicoBlocco) {
            if (r.Testa)
                StampaBloccoRinforzoCAMPilastro(tab, "Blocco", *r.Testa);
        } else {
            if (r.Testa)
                StampaBloccoRinforzoCAMPilastro(tab, "Testa", *r.Testa);
            if (r.Piede)
                StampaBloccoRinforzoCAMPilastro(tab, "Piede", *r.Piede);
        }
        tab.ChiudiSenzaTesto();
        RigaVuota(2);
    }
    // Puts the body text size back after the last table, which ChiudiSenzaTesto left at the size
    // of the tables. It runs with no column found as well.
    ImpostaCarattereTesto();
    RigaVuota(2);
}

// Adds the longitudinal elements of a beam zone, upper face and then lower face. It is shared by
// the end zones and the single block, and needs an open table of 13 columns.
void StampaRinforziLongitudinaliCAMTrave(TTabellaRel& tab, const checkdata::TZonaTraveCAM& b)
{
    const int n = ColonneTrave;
    RigaGruppi(tab, n, {{"Longitudinali", 2}, {"", 1}, {"Estradosso", 5}, {"Intradosso", 5}}, true);
    // Cells taken by each of the eight texts: 1+2+1+2+2+1+2+2 = 13. The three texts of the upper
    // face cover cells 3 to 7 and those of the lower face cells 8 to 12, right under their group
    // titles.
    const std::vector<int> campi = {1, 2, 1, 2, 2, 1, 2, 2};
    // Pairs each text with the span at the same position, so a row may not hold more texts than
    // `campi` has entries. The titles and the figures share it and cannot drift apart in their
    // merging.
    auto riga = [&](const std::vector<std::string>& t, bool intest) {
        std::vector<TGruppoCelle> g;
        for (std::size_t i = 0; i < t.size(); ++i)
            g.push_back({t[i], campi[i]});
        RigaGruppi(tab, n, g, intest);
    };
    riga({"", "Elementi", "Conness. no diss.", "Larghezza [cm]", "Spessore [mm]", "Conness. no diss.", "Larghezza [cm]",
          "Spessore [mm]"},
         true);
    // Type 1 prints as flat plates; any other value reads as dished plates.
    riga({"", b.TipoElementi == 1 ? "Piatti" : "Piastre imbutite", SiNo(b.Estradosso.ConnNoDiss),
          Format("%f", {b.Estradosso.Larghezza}), Format("%f", {b.Estradosso.Spessore}), SiNo(b.Intradosso.ConnNoDiss),
          Format("%f", {b.Intradosso.Larghezza}), Format("%f", {b.Intradosso.Spessore})},
         false);
}

void StampaEstremoRinforzoCAMTrave(TTabellaRel& tab, const std::string& etichetta, const checkdata::TZonaTraveCAM& b)
{
    const int n = ColonneTrave;
    const auto& z = b.Nastri;
    // The percent sign is added after Format because inside the format string it would start a new
    // field. The whole label is then put in italics, which makes the row an RTF one.
    RigaGruppi(tab, n, {{Corsivo(etichetta + Format(" - Luce %1.0f", {z.Luce}) + "%"), 13}}, true, true);
    RigaGruppi(tab, n, {{"Trasversali", 2}, {"", 1}, {"", 1}, {"Nastri", 9}}, true);
    // Wider spans than in the single block, which needs its cells for more figures. The first
    // three texts fill cells 0 to 3, and the remaining five fill cells 4 to 12 under the 9-cell
    // strap group.
    const std::vector<int> campi = {1, 1, 2, 1, 2, 2, 2, 2};
    auto riga = [&](const std::vector<std::string>& t, bool intest) {
        std::vector<TGruppoCelle> g;
        for (std::size_t i = 0; i < t.size(); ++i)
            g.push_back({t[i], campi[i]});
        RigaGruppi(tab, n, g, intest);
    };
    riga({"", "Numero", "Larghezza [cm]", "Avvolgimenti", "Spessore [mm]", "Resistenza [%]", "ftk [daN/cm²]",
          "fyk [daN/cm²]"},
         true);
    riga({"", Format("%d", {z.NumNastri}), Format("%f", {z.Larghezza}), Format("%d", {z.Avvolgimenti}),
          Format("%f", {z.Spessore}), Format("%d", {z.Resistenza}), Format("%f", {z.ftk}), Format("%f", {z.fyk})},
         false);
    StampaRinforziLongitudinaliCAMTrave(tab, b);
}

void StampaBloccoUnicoRinforzoCAMTrave(TTabellaRel& tab, const checkdata::TRigaTraveCAM& t)
{
    const int n = ColonneTrave;
    // The single block is kept in the initial zone. If that zone is absent, a default one stands
    // in, so the rows are still written, with default figures, and no empty optional is read.
    const checkdata::TZonaTraveCAM b = t.Inizio.value_or(checkdata::TZonaTraveCAM{});
    const auto& z = b.Nastri;
    RigaGruppi(tab, n, {{Corsivo("Blocco"), 13}}, true, true);
    // The groups cover 2+1+2+1+2+5 = 13 cells. "Iniziale" and "Finale" each hold a length and a
    // number, "Mezzeria" just a number, which is why the titles below list "Luce [%]" and "Numero"
    // in that pattern.
    RigaGruppi(tab, n, {{"Trasversali", 2}, {"", 1}, {"Iniziale", 2}, {"Mezzeria", 1}, {"Finale", 2}, {"Nastri", 5}}, true);
    RigaSemplice(tab, {"", "Passo differenziato", "Larghezza [cm]", "Luce [%]", "Numero", "Numero", "Luce [%]", "Numero",
                  "Avvolgimenti", "Spessore [mm]", "Resistenza [%]", "ftk [daN/cm²]", "fyk [daN/cm²]"},
                 true);
    const bool d = t.PassoDifferenziato;
    // The lengths and numbers of the two end stretches apply just when the spacing is
    // differentiated, else they print "-". The number in the middle comes from the zone's straps
    // and is printed in both cases.
    RigaSemplice(tab, {"", SiNo(d), Format("%f", {z.Larghezza}), d ? Format("%f", {t.LuceIniziale}) : "-",
                  d ? Format("%d", {t.NumIniziale}) : "-", Format("%d", {z.NumNastri}),
                  d ? Format("%f", {t.LuceFinale}) : "-", d ? Format("%d", {t.NumFinale}) : "-",
                  Format("%d", {z.Avvolgimenti}), Format("%f", {z.Spessore}), Format("%d", {z.Resistenza}),
                  Format("%f", {z.ftk}), Format("%f", {z.fyk})},
                 false);
    StampaRinforziLongitudinaliCAMTrave(tab, b);
}

// Prints one table for each strengthened beam on the chosen side of the structure: selector 1
// takes beams on foundation sections, any other value takes the rest.
void StampaTraviRinforziCAM(const TInputMovra& m, int selettore)
{
    bool primo = true;
    for (const auto& x : AsteCAM(m)) {
        // What decides is the foundation flag of the beam's section, not its storey. Two calls
        // with 0 and 1 therefore print each strengthened beam exactly once.
        if (!Trave(x.asta) || SezioneFondazione(m, x.asta.Sezione) != (selettore == 1))
            continue;
        if (primo) {
            v::StampaGenCr3(Gr("Travi con rinforzi CAM"));
            RigaVuota();
            primo = false;
        }
        const auto r = checkdata::RigaTraveCAM(x.rec, NomePianoCons(m, x.piano), x.asta.Filo1, x.asta.Filo2);
        ImpostaCarattereTabelle();
        std::optional<TTabellaRel> tabella;
        // The round brackets matter: they make 13 widths of 800 twips. With braces the vector
        // would hold the two numbers 13 and 800, a table of two columns.
        ApriTabella(tabella, std::vector<int>(ColonneTrave, 800), false);
        TTabellaRel& tab = *tabella;
        const int n = ColonneTrave;
        RigaGruppi(tab, n, {{Format("TRAVE - Fili %d, %d - Piano: ", {x.asta.Filo1, x.asta.Filo2}) + r.NomePiano, 13}}, true);
        RigaGruppi(tab, n, {{"Disposizione", 3}, {"Unico Blocco", 3}, {"Altezza solaio [cm]", 3}, {"Rinforzo Taglio Attivo", 4}},
                   true);
        RigaGruppi(tab, n,
                   {{r.SopraSolaio ? "Sopra solaio" : "Sotto solaio", 3},
                    {SiNo(r.UnicoBlocco), 3},
                    {Format("%f", {r.HSolaio}), 3},
                    {SiNo(r.RinfTaglioAttivo), 4}},
                   false);
        // With a single block the whole row record is passed on, because the differentiated
        // spacing is stored there and not in a zone. Otherwise each end is printed from its own
        // zone, if it has one.
        if (r.UnicoBlocco)
            StampaBloccoUnicoRinforzoCAMTrave(tab, r);
        else {
            if (r.Inizio)
                StampaEstremoRinforzoCAMTrave(tab, "ESTREMO INIZIALE", *r.Inizio);
            if (r.Fine)
                StampaEstremoRinforzoCAMTrave(tab, "ESTREMO FINALE", *r.Fine);
        }
        tab.ChiudiSenzaTesto();
        RigaVuota(2);
    }
    ImpostaCarattereTesto();
    RigaVuota(2);
}

void StampaTraviRinforziCAMElevazione(const TInputMovra& m) { StampaTraviRinforziCAM(m, 0); }
void StampaTraviRinforziCAMFondazione(const TInputMovra& m) { StampaTraviRinforziCAM(m, 1); }

// Unlike columns and beams, the joints share one table, a row for each. Selector 1 takes the
// joints of storey 0 and any other value those above.
void StampaNodiRinforziCAM(const TInputMovra& m, int selettore)
{
    // Left empty until a joint qualifies, so a model without strengthened joints prints neither
    // title nor table.
    std::optional<TTabellaRel> tab;
    const int nGlob = m.GestioneNodi.getNumElemsGlob();
    for (int g = 1; g <= nGlob; ++g) {
        int piano = 0, num = 0;
        nubrel::TNodo nodo;
        m.GestioneNodi.getNodoGlob(g, piano, num, nodo);
        // The range test on IdFrp guards the GetFrp call that follows. Here the storey decides
        // what belongs to the foundation, whereas for beams the section's flag does.
        if ((piano == 0) != (selettore == 1) || nodo.IdFrp < 1 || nodo.IdFrp > m.GestioneFrp.Conta())
            continue;
        const auto c = checkdata::NodoCAM(m.GestioneFrp.GetFrp(nodo.IdFrp));
        // The record exists but yields no steel-strap data for a joint, so there is no row to
        // write.
        if (!c)
            continue;
        if (!tab) {
            v::StampaGenCr3(Gr("Nodi con rinforzi CAM"));
            RigaVuota();
            ImpostaCarattereTabelle();
            ApriTabella(tab, {550, 750, 850, 850, 850, 850, 800, 800, 600, 600, 900, 750, 750, 800}, true);
            // The groups cover 1+5+7+1 = 14 cells, matching the 14 widths above and the 14 texts
            // of the title row and of each row of figures.
            RigaGruppi(*tab, 14, {{"Nodo", 1}, {"Piastre", 5}, {"Nastri", 7}, {"Tipo Ver.", 1}}, true);
            RigaSemplice(*tab, {"", "Presenti", "Spess.Dir. X [mm]", "Larg.Dir. X [cm]", "Spess.Dir. Y [mm]", "Larg.Dir. Y [cm]",
                          "Num. nastri X", "Num. nastri Y", "Larg.", "Spess.", "Resistenza [%]", "ftk", "fyk", ""},
                         true);
        }
        // The joint is identified by its number over the whole model, the same number the loop
        // runs on, and not by its number within the storey.
        RigaSemplice(*tab, {Format("%d", {g}), SiNo(c->Piastre), Format("%1.1f", {c->SpessorePiastraX}),
                      Format("%1.1f", {c->LarghezzaPiastraX}), Format("%1.1f", {c->SpessorePiastraY}),
                      Format("%1.1f", {c->LarghezzaPiastraY}), Format("%d", {c->NumNastriX}),
                      Format("%d", {c->NumNastriY}), Format("%1.1f", {c->LarghezzaNastro}),
                      Format("%1.1f", {c->SpessoreNastro}), Format("%d", {c->Resistenza}), Format("%1.1f", {c->ftk}),
                      Format("%1.1f", {c->fyk}), c->CondNonFessurate ? "Cond. non fessurate" : "Cond. fessurate"},
                     false);
    }
    // Chiudi, and not ChiudiSenzaTesto, because nothing after it sets the type size: this way of
    // closing restores the body text size itself.
    if (tab)
        tab->Chiudi();
}

void StampaNodiRinforziCAMElevazione(const TInputMovra& m) { StampaNodiRinforziCAM(m, 0); }
void StampaNodiRinforziCAMFondazione(const TInputMovra& m) { StampaNodiRinforziCAM(m, 1); }

// ---------------------------------------------------------------------------
// Foundation strengthening

void StampaTitoloConsolidamentiFondazione()
{
    // The level 3 paragraph number has to be advanced before the index entry is generated. The
    // title text itself follows as an ordinary bold line.
    v::IncrementaParagrafo(3);
    v::GeneraIndiceParagrafo();
    ImpostaCarattereTesto();
    RigaVuota(2);
    v::StampaGenCr3(Gr("Consolidamenti in fondazione."));
    RigaVuota();
}

// Prints the two strengthening kinds that belong to foundation sections, one after the other.
// `compatto` shortens the second table to its first 6 columns, dropping the concrete, the bars and
// the links together with their legend.
void StampaResineAumentoPortanza(const TInputMovra& m, const vantor2::TEditorMaterialiDialog& mat, bool compatto)
{
    // ColonneStratigrafiche is dereferenced at once, so it must be set even for a model that has
    // no resin injection.
    const auto& strati = *m.ColonneStratigrafiche;
    // First pass: resin injections into the soil.
    const auto resine = ConsolidamentiInUso(m, vantor2::ctResineAumentoPortanza, true);
    // A letter between two RTF codes stands for the friction angle. Whatever row contains it has
    // to be written as RTF, as the title row below is; the rows of figures are plain.
    const std::string phi = v::Rtf_Fs + "f" + v::Rtf_Ft;
    if (!resine.empty()) {
        v::StampaGenCr3(Gr("Resine per Aumento Portanza"));
        RigaVuota();
        for (const char* l : {"Nome\t: Nome del consolidamento applicato per aumento portanza",
                              "Colonna\t: nome della colonna stratigrafica;",
                              "Strato\t: nome dello strato appartenente la colonna stratigrafica;",
                              "Nspt\t: Incremento di progetto del numero di colpi medio misurato nello strato attraverso il consolidamento;",
                              "Qc\t: Incremento di progetto della resistenza alla punta media misurata nello strato attraverso il consolidamento;"})
            v::StampaGenCr3(l);
        v::StampaGenCr3(phi + "\t: Incremento di progetto dell’angolo di attrito del terreno attraverso il consolidamento;");
        for (const char* l : {"C\t: Incremento di progetto della coesione drenata del terreno attraverso il consolidamento;",
                              "Cu\t: Incremento di progetto della coesione non drenata del terreno attraverso il consolidamento;",
                              "E\t: Incremento di progetto del modulo elastico del terreno attraverso il consolidamento;",
                              "G\t: Incremento di progetto del modulo di taglio del terreno attraverso il consolidamento;",
                              "Eed\t: Incremento di progetto del modulo Edometrico attraverso il consolidamento;"})
            v::StampaGenCr3(l);
        RigaVuota();
        v::StampaCharSize = 6;
        std::optional<TTabellaRel> tabella;
        ApriTabella(tabella, {2000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}, true);
        TTabellaRel& tab = *tabella;
        RigaSemplice(tab, {"Nome", "Colonna", "Strato", "Nspt", "Qc", phi, "C", "Cu", "E", "G", "Eedo"}, true, true);
        for (int r : resine) {
            const Consolidamento_Record& rec = m.EditorConsolidamenti.Tipo(r);
            // For this kind NumMatCls is the number of a stratigraphic column, counted from 1. The
            // same field is the number of the concrete in the section enlargements further down.
            const int c = rec.NumMatCls;
            // A record that points to no existing column is left out altogether, because its
            // layers could not be named.
            if (c < 1 || c > strati.numColonne())
                continue;
            const auto& col = strati.getColonna(c);
            std::string nome = rec.get_Testo1(), colonna = col.Nome;
            // Limits the layers to what the column's array can hold. A column with no layers gives
            // no row.
            const int ns = std::min<int>(col.NumStrati, vantor2::TColStrato::MaxStrati);
            for (int s = 1; s <= ns; ++s) {
                std::vector<std::string> celle = {nome, colonna, col.Strati[s].Nome};
                // The eight design increments of layer s, in the order of the titles from "Nspt"
                // to "Eedo". With the three names they fill the 11 columns.
                for (int k = 1; k <= 8; ++k)
                    celle.push_back(Format("%f", {rec.Get__mDoub_i(k, s)}));
                RigaSemplice(tab, celle, false);
                // The name of the strengthening and of the column are shown on the first layer
                // alone. With three layers, the second and third rows start with two empty cells,
                // which reads as one group.
                nome.clear();
                colonna.clear();
            }
        }
        tab.ChiudiSenzaTesto();
    }
    // Set whether or not resins were printed, so the titles and legend of the second pass are at
    // 10 points.
    v::StampaCharSize = 10;
    // Second pass: enlargements of foundation-beam sections.
    const auto allarg = ConsolidamentiInUso(m, vantor2::ctAllargamentoSezione, true);
    // Declared outside the loop: the first record writes the title, the legend and the header
    // rows, and later records add their row to the same table.
    std::optional<TTabellaRel> tab;
    for (int r : allarg) {
        RigaVuota(2);
        if (!tab) {
            v::StampaGenCr3(Gr("Allargamenti Sezione"));
            RigaVuota();
            for (const char* l :
                 {"Nome\t\t\t\t: nome della tipologia di consolidamento;",
                  "Base allargamento SX\t\t: base allargamento a sinistra della trave (presente se >0)per il consolidamento della stessa;",
                  "Base allargamento DX\t\t: base allargamento a destra  della trave (presente se >0)per il consolidamento della stessa;",
                  "Altezza\t\t\t\t: altezza dell’allargamento a destra ed a sinistra della trave per il consolidamento della",
                  "\t\t\t\t stessa;", "Pres. rinforzo solo su ala\t\t: presenza dei rinforzi solo sulle ali se presenti;",
                  "Pres. arm. trasv. colleg. nell’ala\t: presenza delle armature trasversali dei rinforzi anche nelle ali se presenti;"})
                v::StampaGenCr3(l);
            if (!compatto)
                for (const char* l :
                     {"Materiale cls\t\t\t: tipo di cls usato per il consolidamento", "", "ARMATURA",
                      "Materiale Barre\t\t\t: tipo di acciaio delle barre usato per il consolidamento",
                      "Num. ferri long. sup.\t\t: numero di ferri longitudinali superiori  presenti nell’anima del consolidamento presente",
                      "\t\t\t\t (eclusi i reggistaffe);",
                      "Num. ferri long. inf.\t\t: numero di ferri longitudinali inferiori. presenti nell’anima del consolidamento presente",
                      "\t\t\t\t (eclusi i reggistaffe);",
                      "Diam. long. sup. ed inf.\t\t: diametro barre armature longitudinali superiori ed inferiori;",
                      "Diam. Reggi staffe\t\t: diametro barre armature reggistaffe;",
                      "Num. ferri parete\t\t\t: numero ferri di parete negli allargamento;",
                      "Diam. ferri parete\t\t\t: diametro barre armature di parete;",
                      "Diam. Staffe\t\t\t: diametro barre armature trasversali;",
                      "Passo staffe\t\t\t: passo barre armature trasversali;", "", "COLLEGAMENTI",
                      "Tipo\t\t\t\t: tipologia collegamenti alla struttura esistente (travi in c.a., trave in acciaio,doppia fila di",
                      "\t\t\t\t barre trasversali);",
                      "Interasse max.\t\t\t: interasse massimo dei collegamenti trasversali alla struttura esistente;"})
                    v::StampaGenCr3(l);
            RigaVuota();
            v::StampaCharSize = 6;
            // The full table has 6 general columns and 12 more for concrete, bars and links. The
            // last two, for the links, are made 1100 twips wide instead of 1000.
            const int n = compatto ? 6 : 18;
            std::vector<int> larghezze(static_cast<std::size_t>(n), 1000);
            if (!compatto)
                larghezze[16] = larghezze[17] = 1100;
            ApriTabella(tab, larghezze, true);
            // 7+9+2 = 18 cells. The concrete counts among the first seven, so the bars start at
            // "Materiale Barre".
            if (!compatto)
                RigaGruppi(*tab, n, {{"", 7}, {"ARMATURA", 9}, {"COLLEGAMENTI", 2}}, true);
            std::vector<std::string> h = {"Nome", "Base allargamento SX [cm]", "Base allargamento DX [cm]", "Altezza [cm]",
                                          "Pres. rinforzo solo su ala", "Pres. arm. trasv. colleg. nell’ala"};
            if (!compatto)
                for (const char* x : {"Materiale cls", "Materiale Barre", "Num. ferri long. sup.", "Num. ferri long. inf.",
                                      "Diam. long. sup. ed inf. [mm]", "Diam. reggistaffe [mm]", "Num. ferri parete",
                                      "Diam. ferri parete [mm]", "Diam. staffe [mm]", "Passo staffe [cm]", "Tipo",
                                      "Interasse max. [cm]"})
                    h.push_back(x);
            RigaSemplice(*tab, h, true);
        }
        const Consolidamento_Record& rec = m.EditorConsolidamenti.Tipo(r);
        std::vector<std::string> celle = {rec.get_Testo1(), Format("%f", {rec.BaseSx}), Format("%f", {rec.BaseDx}),
                                          Format("%f", {rec.AltezzaAllargamento}), SiNo(rec.RinforzoSoloAli != 0),
                                          SiNo(rec.ArmTrasvAli != 0)};
        if (!compatto) {
            celle.push_back(NomeMateriale(mat, vantor2::TTipoMateriale::Cls, rec.NumMatCls));
            celle.push_back(NomeMateriale(mat, vantor2::TTipoMateriale::AcciaioArmature, rec.NumMatAcc));
            // The seven slots follow the titles from "Num. ferri long. sup." to "Diam. staffe
            // [mm]". The stirrup spacing is the eighth figure but is stored elsewhere in the
            // record, so it is added after the loop.
            for (int i = 1; i <= 7; ++i)
                celle.push_back(Format("%d", {static_cast<int>(rec.BarreAllargamento[i])}));
            celle.push_back(Format("%f", {rec.Get__mDoub_i_2(1)}));
            switch (rec.TipoCollegamento) {
            case 1: celle.push_back("Travi in c.a."); break;
            case 2: celle.push_back("Travi in acciaio"); break;
            case 3: celle.push_back("Doppia fila di barre passanti"); break;
            // A link type outside 1 to 3 still adds a cell. Without it the spacing that follows
            // would slide under the column "Tipo".
            default: celle.push_back("-"); break;
            }
            celle.push_back(Format("%d", {rec.InterasseMaxCollegamenti}));
        }
        RigaSemplice(*tab, celle, false);
    }
    if (tab)
        tab->ChiudiSenzaTesto();
    // The table was closed without restoring the text size, so it is set back here before the
    // blank lines.
    v::StampaCharSize = 10;
    if (!resine.empty() || !allarg.empty())
        RigaVuota();
    RigaVuota();
}

// The elevation part in printing order: first the strengthenings of the section types, from
// columns to beams, then the steel straps on columns, beams and joints. The title must come first,
// since the parts do not print a chapter heading of their own.
void StampaConsolidamentiElevazione(const TInputMovra& m, const vantor2::TEditorMaterialiDialog& mat)
{
    StampaTitoloConsolidamentiElevazione();
    StampaAllargamentiPilastro(m, mat);
    StampaRinforziInferioriTrave(m, mat);
    StampaAllargamentiTrave(m, mat);
    StampaRinforziTrave(m, mat);
    StampaNervatureTraveASpessore(m, mat);
    StampaPilastriRinforziCAM(m);
    StampaTraviRinforziCAMElevazione(m);
    StampaNodiRinforziCAMElevazione(m);
}

// The foundation part. The full table of section enlargements is asked for here, and the strap
// tables run with the foundation selector. Strapped columns do not appear, as the elevation part
// lists them all.
void StampaConsolidamentiFondazione(const TInputMovra& m, const vantor2::TEditorMaterialiDialog& mat)
{
    StampaTitoloConsolidamentiFondazione();
    StampaResineAumentoPortanza(m, mat, false);
    StampaTraviRinforziCAMFondazione(m);
    StampaNodiRinforziCAMFondazione(m);
}

// ---------------------------------------------------------------------------

void StampaElementiCAM()
{
    StampaIntestazione(3, " Elementi rinforzati con il sistema CAM.");
    // Three paragraphs, one for each turn of the loop. Literals that follow each other without a
    // comma are joined into one text, so a comma is what separates two paragraphs, and each
    // fragment has to carry its own trailing space.
    for (const char* l :
         {"Il sistema CAM (Cucitura Attiva dei Manufatti) rinforza gli elementi in c.a. esistenti con nastri in acciaio "
          "inossidabile ad alta resistenza avvolti attorno alla sezione e pretesi, chiusi con sigilli; agli spigoli "
          "dei pilastri angolari in acciaio ripartiscono la pressione dei nastri, lungo le travi piatti o piastre "
          "imbutite all’estradosso e all’intradosso lavorano come armatura longitudinale aggiuntiva.",
          "I nastri trasversali confinano il calcestruzzo: la resistenza e la deformazione ultima del calcestruzzo "
          "confinato sono valutate con la pressione laterale efficace dei nastri, ridotta dall’efficienza della "
          "disposizione in pianta e lungo l’asse (passo e larghezza dei nastri), e la resistenza di calcolo dei nastri "
          "è la minore tra Resistenza · ftk / 1.25 e fyk / 1.05.",
          "Nella verifica a flessione gli elementi longitudinali (piatti, piastre e connettori) entrano come barre "
          "equivalenti di pari forza; nella verifica a taglio i nastri contribuiscono come staffe esterne con la loro "
          "area, il loro passo e la resistenza di calcolo detta; i nodi trave-pilastro rinforzati sono verificati con "
          "il contributo dei nastri e delle piastre nelle due direzioni, in condizioni fessurate o non fessurate come "
          "indicato per ciascun nodo."})
        StampaRigaFormattata(l, false, 3);
    RigaVuota();
}

} // namespace report
