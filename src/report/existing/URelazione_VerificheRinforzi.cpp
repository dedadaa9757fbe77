// The bending and shear chapters of the strengthened reinforced-concrete
// columns of an assessed building, one chapter per strengthening kind (FRP
// wrap, steel jacket of angles and battens, steel straps), from the block of
// the limit-state set in the column records. The strengthened sections'
// figures (confined concrete, bars the strengthening adds) and the shear of
// the wrapped or jacketed ends are those the check run wrote.
#include "report/existing/URelazione_VerifichePGA.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Tipologie.h"
#include "report/engine/UCapitoloRecord.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"
#include "report/members/URelazione_Verifiche.h"
#include "report/members/URelazione_Verifiche_Interno.h"

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace report {

namespace {

using vantor::Rtf_Fs;
using vantor::Rtf_Ft;
using vantor::Rtf_P0;
using vantor::Rtf_P1;
using PFR = checkdata::TColonnaPreFleSLU;
using TGR = checkdata::TColonnaTaglioSLU;

// The kind steers the whole bending chapter: which columns enter it, the legend's lines, the
// table's width (20, 17 or 19 columns), the heading and the chapter id. The chained conditions
// below end in an else that means the straps, so a further kind would print with the straps'
// layout until it had its own branch in each of them.
enum class TTipoRinforzoRel { Frp, Incamiciatura, Cam };



// A column of this chapter: concrete, not composite, its check of the set
// run, and the strengthening of the kind (FRP wrap and steel jacket: the
// model's strengthening record, material kind 0 or 1, and a confined
// section; steel straps: their record and a strengthened, confined head).
bool ColonnaDelRinforzoRel(const checkdata::TColonna& c, TTipoRinforzoRel tipo, int ls)
{
    if (c.Mater != checkdata::MatCA || c.Mat_CA.SezComp)
        return false;
    const auto pf = c.Mat_CA.PreFle(ls);
    if (!pf.Bool(PFR::Eseguita))
        return false;
    const auto t = c.Mat_CA.Taglio(0);
    const uint8_t* d0 = c.Mat_CA.PreFle(0).data();
    // Tells whether section entry `e` (0 to 2, each 140 bytes long) is confined. The mark is
    // stored as a float at byte 72 of the entry, and the low byte of its rounded value decides:
    // 1.0 gives true, 0.3 rounds to 0 and gives false, 256.0 has a zero low byte and gives false.
    // The finite test comes first because lround has no defined result for a NaN or an infinity.
    auto confinata = [&](std::size_t e) {
        const float v = FloatRecordVer(d0, PFR::ValResSezTrave + 140 * e + 72);
        return std::isfinite(v) && (std::lround(v) & 0xFF) != 0;
    };
    if (tipo == TTipoRinforzoRel::Cam) {
        // Byte 64 of entry 2, the head, holds the longitudinal strengthening. A NaN counts as
        // present, so a column whose figure went wrong still reaches the table instead of silently
        // vanishing from it.
        const float rinf = FloatRecordVer(d0, PFR::ValResSezTrave + 140 * 2 + 64);
        return t.Get<int32_t>(TGR::Cam_Id) > 0 && (rinf > 0 || std::isnan(rinf)) && confinata(2);
    }
    // A column that carries both a strengthening record and straps belongs to the straps' chapter
    // alone. Without the second test it would be listed in two chapters.
    if (t.Get<int32_t>(TGR::Frp_Id) <= 0 || t.Get<int32_t>(TGR::Cam_Id) > 0)
        return false;
    if (t.B(TGR::Frp_Mater) != (tipo == TTipoRinforzoRel::Frp ? 0 : 1))
        return false;
    // One confined section out of three is enough here, while the straps ask for the head itself.
    return confinata(0) || confinata(1) || confinata(2);
}

// The legend follows the titles of the table of the same kind, so a column added to or taken from
// TabellaFlessioneRinforzoRel has to be matched here. Lines that hold RTF codes go through
// RigaRVer, the plain ones mostly through RigaPVer.
void LegendaRinforzoRel(TTipoRinforzoRel tipo)
{
    // The letter e set between two font switches, for the Greek epsilon. The straps' branch writes
    // plain "epsccu" instead, because the titles of its table are printed as plain text.
    const std::string eps = Rtf_Fs + "e" + Rtf_Ft;
    RigaPVer("Pilastro\t\t: numerazione interna del pilastro;");
    RigaPVer("Asta\t\t: numerazione interna dell’asta;");
    RigaPVer("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaPVer("Filo\t\t: filo fisso al quale appartiene l’asta considerata;");
    RigaPVer("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    if (tipo == TTipoRinforzoRel::Cam) {
        RigaPVer("Aftot\t\t: area totale di armature considerando anche i rinforzi;");
        RigaPVer("fccd\t\t: resistenza del calcestruzzo confinato;");
        RigaRVer("epsccu\t\t: deformazione ultima del calcestruzzo confinato;");
        RigaRVer("Af rinf.\t\t: area totale dei rinforzi longitudinali;");
        RigaRVer("CC\t\t: combinazione di carico;");
    } else {
        RigaPVer("Aftot\t\t: area totale di armature;");
        if (tipo == TTipoRinforzoRel::Frp)
            RigaPVer("Affrp\t\t: area totale di rinforzi FRP;");
        RigaPVer("fccd\t\t: resistenza del calcestruzzo confinato;");
        RigaRVer(eps + "ccu\t\t: deformazione ultima del calcestruzzo confinato;");
        if (tipo == TTipoRinforzoRel::Frp) {
            RigaPVer("ffdd\t\t: resistenza a delaminazione del composito;;");
            RigaRVer(eps + "fdd\t\t: deformazione ultima del composito;");
        }
    }
    RigaPVer("Azioni Sollecitanti:");
    RigaRVer("\tN" + Rtf_P1 + "Sd" + Rtf_P0 + "\t\t: Sforzo Normale Sollecitante;");
    RigaRVer("\tM" + Rtf_P1 + "SdXZ" + Rtf_P0 + "\t\t: valore del Momento Flettente X-Z sollecitante di calcolo");
    RigaRVer("\tM" + Rtf_P1 + "SdXY" + Rtf_P0 + "\t: valore del Momento Flettente X-Y sollecitante di calcolo");
    RigaPVer("Azioni Resistenti:");
    RigaRVer("\tN" + Rtf_P1 + "Rd" + Rtf_P0 + "\t\t: Sforzo Normale Resistente;");
    RigaRVer("\tM" + Rtf_P1 + "RdXZ" + Rtf_P0 + "\t: valore del Momento Flettente X-Z resistente di calcolo;");
    RigaRVer("\tM" + Rtf_P1 + "RdXY" + Rtf_P0 + "\t: valore del Momento Flettente X-Y resistente di calcolo;");
    RigaPVer("S\t\t: valore del coefficiente di sicurezza minimo della sezione;");
    LegendaEsitoRel();
    RigaPVer("");
}

// The table of one kind of strengthening with the row its writer fills
// (its own cells: a row keeps what the writer left in it, the member's
// identity cleared after its first row), opened at its first member with
// its header rows in the 6 points of the wide tables, the first column
// bold.
struct TTabellaRinfRel {
    // Null until the first member is accepted; Riga needs it set, and Chiudi uses it to tell a
    // table with rows from one that was never opened.
    std::unique_ptr<TTabellaRel> tab;
    // Sized once for the widest table the engine allows, not for the columns in use. Riga copies
    // the leading cells that the open table has, so a writer may clear or fill beyond the last
    // column without printing anything more.
    std::vector<std::string> celle = std::vector<std::string>(MaxColonneTabella);
    // `aperta` is what the callers test to open the table at the first accepted member; `chiusa`
    // makes a second Chiudi harmless.
    bool aperta = false, chiusa = false;

    // Pairs widths with titles by position, so `titoli` must be at least as long as `w`: the loop
    // runs on the widths and indexes the titles without a check.
    static std::vector<TColonnaRel> Colonne(const std::vector<int>& w, const std::vector<std::string>& titoli)
    {
        std::vector<TColonnaRel> c;
        for (std::size_t k = 0; k < w.size(); ++k)
            c.push_back({titoli[k], "", w[k]});
        return c;
    }
    // A row of group titles over the actions and the resistances, then the
    // titles (holding subscripts when `gen`).
    void Apri(int n, const int* w, const int* u, const std::string* titoli, bool gen)
    {
        const std::vector<std::string> t(titoli, titoli + n);
        tab = std::make_unique<TTabellaRel>(Colonne(std::vector<int>(w, w + n), t));
        std::vector<std::string> gruppi(static_cast<std::size_t>(n));
        std::vector<bool> unione(static_cast<std::size_t>(n));
        for (std::size_t c = 0; c < gruppi.size(); ++c) {
            // The flags go to the group row one per column. In the jacket's table they are zero at
            // 8, 11, 14 and 16, the last columns of the identity and section data, of the acting
            // forces, of the resisting forces and of the closing pair S and Esito.
            unione[c] = u[c] != 0;
            if (t[c] == "Nsd [daN]")
                gruppi[c] = "Azioni Sollecitanti";
            else if (t[c] == "Nrd [daN]")
                gruppi[c] = "Azioni Resistenti";
        }
        tab->Gruppi(std::move(gruppi), std::move(unione));
        if (!gen) {
            tab->SenzaTitoli();
            tab->Apri();
            tab->RigaTesti(t, true);
        }
        tab->Apri();
        aperta = true;
    }
    // The same given its group row, then titles holding subscripts.
    void Apri(const std::vector<int>& w, const std::vector<std::string>& titoli, std::vector<std::string> gruppi,
              std::vector<bool> unione)
    {
        tab = std::make_unique<TTabellaRel>(Colonne(w, titoli));
        tab->Gruppi(std::move(gruppi), std::move(unione));
        tab->Apri();
        aperta = true;
    }
    // One header row of titles holding subscripts.
    void ApriTitoli(const std::vector<int>& w, const std::vector<std::string>& titoli)
    {
        tab = std::make_unique<TTabellaRel>(Colonne(w, titoli));
        tab->Apri();
        aperta = true;
    }
    // Writes the row (its cells holding subscripts when `gen`).
    void Riga(bool gen = false)
    {
        if (gen)
            tab->RigaRtf(std::vector<TCellaRel>(celle.begin(), celle.begin() + tab->Colonne()));
        else
            tab->RigaTesti(std::vector<std::string>(celle.begin(), celle.begin() + tab->Colonne()));
    }
    // Both ends are included: Svuota(0, 4) clears five cells, the member's identity in the shear
    // tables and in the spans' bending table. The indices are not checked against the size of the
    // row.
    void Svuota(int primo, int ultimo)
    {
        for (int c = primo; c <= ultimo; ++c)
            celle[static_cast<std::size_t>(c)].clear();
    }
    // Called at the end of each table function and again by the destructor. When no member was
    // accepted there is no table to close, and the text character is set instead, so that what
    // follows prints as ordinary text.
    void Chiudi()
    {
        if (chiusa)
            return;
        chiusa = true;
        if (tab)
            tab->Chiudi();
        else
            ImpostaCarattereTesto();
    }
    // Closes the table also when a row writer throws, for instance on a strengthening id that the
    // model does not hold, so the RTF table is not left open while the error travels up.
    ~TTabellaRinfRel() { Chiudi(); }
};

// Walks the column records once. Each accepted column gives from two to six rows: head and foot,
// the middle where it was written, and a second row per section where the two axes were checked
// apart. The table opens at the first column that passes the filters, so the caption and the
// header do not appear without a row under them.
void TabellaFlessioneRinforzoRel(int s, TTipoRinforzoRel tipo, int numero, const nubrel::TInputMovra& m)
{
    const int ls = BloccoVerifichePGA(s);
    const std::string eps = Rtf_Fs + "e" + Rtf_Ft;
    TTabellaRinfRel tabella;
    // Must equal the number of titles given to Apri below; it is used to clear the row after each
    // print.
    const int nc = tipo == TTipoRinforzoRel::Frp ? 20 : tipo == TTipoRinforzoRel::Incamiciatura ? 17 : 19;
    ScorriRecordCapitolo<checkdata::TColonna>([&](checkdata::TColonna& c, int64_t i) {
        // The printed storeys are tested first, then the same predicate that the chapter used to
        // decide whether it has records at all, so chapter and table agree on what belongs to this
        // kind.
        if (!PianoStampato(c.Piano) || !ColonnaDelRinforzoRel(c, tipo, ls))
            return;
        const auto pf = c.Mat_CA.PreFle(ls);
        const uint8_t* d = pf.data();
        // The sections and directions the check wrote, as the record says,
        // whatever the preferences say now: the middle section where it
        // computed one, the second direction where it checked each axis
        // apart. An entry it left out holds no result, not a failed one.
        const bool rett = FormaTipologia(c.Forma) == TFormaTipologia::Rettangolare;
        // Straight bending by axis is reported for rectangular sections. It controls the straps' X
        // and Y suffixes and the zeroed cross moments, while the extra rows themselves depend on
        // righeY.
        const bool retta = rett && c.Mat_CA.FlessioneRetta();
        const bool mezzeria = pf.SezioneScritta(PFR::ValResSezTrave, 1);
        // Tells whether section `e` gets a second row, for the other axis. The jacket does not
        // depend on the shape, the other two kinds need a rectangle, and in each case the entry
        // must have been written: one left out would print as a row of meaningless figures.
        auto righeY = [&](int e) {
            const bool forma = tipo == TTipoRinforzoRel::Incamiciatura || rett;
            return forma && c.Mat_CA.FlessioneRetta() && pf.SezioneScritta(PFR::ValResSezTraveY, e);
        };
        // The outcome filter of the straps' table, as the plain columns'.
        bool passato = true;
        // Gathers the factor at byte 24 of each section that will be printed, by the same tests as
        // the printing loop further down. The two must stay in step, or a column could be filtered
        // on a row the reader does not see.
        for (int e = 0; e < 3; ++e) {
            if (e == 1 && !mezzeria)
                continue;
            const std::size_t o = 140 * static_cast<std::size_t>(e);
            passato = passato && CoeffSoddisfatto(FloatRecordVer(d, PFR::ValResSezTrave + o + 24));
            if (righeY(e))
                passato = passato && CoeffSoddisfatto(FloatRecordVer(d, PFR::ValResSezTraveY + o + 24));
        }
        // The filter is applied to the straps alone; wrapped and jacketed columns are listed
        // whatever their outcome. It also stands before the opening of the table, so a chapter
        // whose columns are all filtered out prints no header.
        if (tipo == TTipoRinforzoRel::Cam && !FiltroEsitoElemento(passato))
            return;
        // Done inside the walk because the first accepted column is known only here. The three
        // layouts differ in order as well as in width, and the cell indices in `riga` below are
        // tied to them one by one.
        if (!tabella.aperta) {
            vantor::StampaCr3("Tabella " + std::to_string(numero) + ".I");
            if (tipo == TTipoRinforzoRel::Frp) {
                const int w[20] = {700, 500, 500, 500, 500, 800, 500, 500, 850, 850,
                                   850, 850, 850, 850, 850, 850, 850, 850, 700, 500};
                const int u[20] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1, 0};
                const std::string t[20] = {"Pilastro",      "Filo",          "Asta",         "Imp.",
                                           "Tipo Sez.",     "Posizione",     "Aftot [cm²]",  "Af frp [cm²]",
                                           "fccd [MPa]",    eps + "ccu",     "ffdd [MPa]",   eps + "fdd",
                                           "Nsd [daN]",     "Msdxz [daNm]",  "Msdxy [daNm]", "Nrd [daN]",
                                           "Mrdxz [daNm]",  "Mrdxy [daNm]",  "S",            "Esito"};
                tabella.Apri(20, w, u, t, true);
            } else if (tipo == TTipoRinforzoRel::Incamiciatura) {
                const int w[17] = {700, 500, 500, 700, 500, 800, 500, 850, 750, 850, 850, 850, 850, 850, 850, 700, 500};
                const int u[17] = {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 0};
                const std::string t[17] = {"Pilastro",     "Filo",         "Asta",         "Imp.",      "Tipo Sez.",
                                           "Posizione",    "Aftot [cm²]",  "fccd [MPa]",   eps + "ccu", "Nsd [daN]",
                                           "Msdxz [daNm]", "Msdxy [daNm]", "Nrd [daN]",    "Mrdxz [daNm]",
                                           "Mrdxy [daNm]", "S",            "Esito"};
                tabella.Apri(17, w, u, t, true);
            } else {
                const int w[19] = {700, 500, 500, 700, 500, 800, 500, 500, 500, 500,
                                   480, 850, 850, 850, 850, 850, 850, 700, 500};
                const int u[19] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 0};
                const std::string t[19] = {"Pilastro",     "Filo",         "Asta",         "Imp.",
                                           "Tipo Sez.",    "Posizione",    "Aftot [cm²]",  "fccd [daN/cm²]",
                                           "epsccu [cm²]", "Af rinf. [cm²]", "CC [cm²]",   "Nsd [daN]",
                                           "Msdxz [daNm]", "Msdxy [daNm]", "Nrd [daN]",    "Mrdxz [daNm]",
                                           "Mrdxy [daNm]", "S",            "Esito"};
                tabella.Apri(19, w, u, t, false);
            }
        }
        std::string aste;
        ElencoNumeriAste(c.Aste, m, aste);
        // Records are counted from 0 and columns are shown from 1. These five cells are written
        // once per column and survive until the first row is printed, since `riga` clears the
        // entire row afterwards; the identity therefore stands on the head's row only.
        tabella.celle[0] = FormatoRel("%d", static_cast<int>(i + 1));
        tabella.celle[1] = FormatoRel("%d", c.Filo);
        tabella.celle[2] = aste;
        tabella.celle[3] = NomePianoVer(m, c.Piano);
        tabella.celle[4] = FormatoRel("%d", c.Tipologia);
        // The straps' values exist for the SLV and SLC sets only.
        const bool valori = tipo != TTipoRinforzoRel::Cam || s == 0 || s == 8;
        // Prints one row from the 140-byte entry at offset `o`; `y` says that the entry belongs to
        // the second axis. The position cell must be set before the call, and the clearing at the
        // end means nothing carries over to the next row.
        auto riga = [&](std::size_t o, bool y) {
            // Adding 0.0 widens the float to double and turns a negative zero into a plain one, so
            // a null action does not print with a minus sign.
            auto f = [&](std::size_t k) { return FloatRecordVer(d, o + k) + 0.0; };
            const float so = FloatRecordVer(d, o + 24);
            if (valori) {
                // The printed factor and the outcome come from the same stored value, not from the
                // rounded text, so a factor shown as 1.00 can still be judged by its further
                // digits.
                const std::string S = CoeffTabellaVer(so), E = CoeffSoddisfatto(so) ? "V" : "NV";
                if (tipo == TTipoRinforzoRel::Frp) {
                    tabella.celle[6] = FormatoRel("%f", f(36));
                    tabella.celle[7] = FormatoRel("%f", f(68));
                    tabella.celle[8] = FormatoRel("%f", f(76));
                    tabella.celle[9] = FormatoRel("%1.4f", f(80));
                    tabella.celle[10] = FormatoRel("%f", f(84));
                    tabella.celle[11] = FormatoRel("%1.4f", f(88));
                    tabella.celle[12] = InteroVer(f(0));
                    // Moments are stored per centimetre and shown per metre: a stored 250000
                    // prints as 2500 daNm. The axial forces at bytes 0 and 12 are already in daN
                    // and are printed as they stand.
                    tabella.celle[13] = FormatoRel("%f", f(4) / 100.0);
                    tabella.celle[14] = FormatoRel("%f", f(8) / 100.0);
                    tabella.celle[15] = InteroVer(f(12));
                    tabella.celle[16] = FormatoRel("%f", f(16) / 100.0);
                    tabella.celle[17] = FormatoRel("%f", f(20) / 100.0);
                    tabella.celle[18] = S;
                    tabella.celle[19] = E;
                } else if (tipo == TTipoRinforzoRel::Incamiciatura) {
                    tabella.celle[6] = FormatoRel("%f", f(36));
                    tabella.celle[7] = FormatoRel("%f", f(76));
                    tabella.celle[8] = FormatoRel("%1.4f", f(80));
                    tabella.celle[9] = InteroVer(f(0));
                    tabella.celle[10] = InteroVer(f(4) / 100.0);
                    tabella.celle[11] = InteroVer(f(8) / 100.0);
                    tabella.celle[12] = InteroVer(f(12));
                    tabella.celle[13] = InteroVer(f(16) / 100.0);
                    tabella.celle[14] = InteroVer(f(20) / 100.0);
                    tabella.celle[15] = S;
                    tabella.celle[16] = E;
                } else {
                    // The record keeps fccd in MPa: the straps' table
                    // prints it in daN/cm².
                    tabella.celle[6] = FormatoRel("%1.1f", f(36));
                    // A stored 14.2 MPa prints as 142, one MPa being 10 daN/cm².
                    tabella.celle[7] = FormatoRel("%f", f(76) * 10.0);
                    tabella.celle[8] = FormatoRel("%1.4f", f(80));
                    tabella.celle[9] = FormatoRel("%f", f(68));
                    tabella.celle[10] = FormatoRel("%d", InteroRecordVer(d, o + 56) + 1);
                    tabella.celle[11] = InteroVer(f(0));
                    // With the axes checked apart, the first row shows the X-Z moments and a fixed
                    // "0.0" for X-Y, and the second row the reverse. Printing the stored cross
                    // moment would suggest a combined check that was not made. In deviated bending
                    // both moments are printed.
                    tabella.celle[12] = retta && y ? "0.0" : InteroVer(f(4) / 100.0);
                    tabella.celle[13] = retta && !y ? "0.0" : InteroVer(f(8) / 100.0);
                    tabella.celle[14] = InteroVer(f(12));
                    tabella.celle[15] = retta && y ? "0.0" : InteroVer(f(16) / 100.0);
                    tabella.celle[16] = retta && !y ? "0.0" : InteroVer(f(20) / 100.0);
                    tabella.celle[17] = S;
                    tabella.celle[18] = E;
                }
            }
            tabella.Riga();
            tabella.Svuota(0, nc - 1);
        };
        // Record entries: 0 the foot, 1 the governing intermediate section,
        // 2 the head; printed from the head down.
        const int ordine[3] = {2, 1, 0};
        // Goes in step with `ordine`: index 1 is the middle section in both arrays, which is why
        // the loop can test k == 1 while it reads the entry through ordine[k].
        const char* posizioni[3] = {"Testa", "Mezzeria", "Piede"};
        for (int k = 0; k < 3; ++k) {
            if (k == 1 && !mezzeria)
                continue;
            const std::size_t e = static_cast<std::size_t>(ordine[k]);
            const bool yRighe = righeY(ordine[k]);
            // The suffix tells the two rows of a section apart. It is given to the straps alone;
            // in the other tables the second row repeats the bare position.
            const bool suffissi = tipo == TTipoRinforzoRel::Cam && retta;
            tabella.celle[5] = std::string(posizioni[k]) + (suffissi ? " X" : "");
            riga(PFR::ValResSezTrave + 140 * e, false);
            if (yRighe) {
                if (suffissi)
                    tabella.celle[5] = std::string(posizioni[k]) + " Y";
                riga(PFR::ValResSezTraveY + 140 * e, true);
            }
        }
        tabella.Svuota(0, nc - 1);
    });
    tabella.Chiudi();
}

// Order matters here: the kind of bending is found first because the heading names it, the heading
// is printed before the records are tested, and the legend and table follow only if there is
// something to show. A set without strengthened columns thus leaves a heading and a sentence
// saying so.
void CapitoloFlessioneRinforzoRel(int s, TTipoRinforzoRel tipo, const nubrel::TInputMovra& m)
{
    const int ls = BloccoVerifichePGA(s);
    // The heading says the bending the check did, as the records of the
    // chapter's columns hold it.
    const bool retta = FlessioneRettaPilastriVer([&](const checkdata::TColonna& c) {
        return ColonnaDelRinforzoRel(c, tipo, ls);
    });
    std::string titolo;
    int id = 0;
    switch (tipo) {
    case TTipoRinforzoRel::Frp:
        titolo = retta ? " Verifica Flessioni Composte Rette FRP" : " Verifica Flessione Composta Deviata FRP";
        // Set 0 is SLV and set 8 is SLC; the remaining sets share the third id. The id goes to the
        // test of the chapter's records below, not into the printed title.
        id = s == 0 ? 1110 : s == 8 ? 1082 : 2023;
        break;
    case TTipoRinforzoRel::Incamiciatura:
        titolo = retta ? " Verifica Flessioni Composte Rette Incamiciature in acciaio"
                       : " Verifica Flessione Composta Deviata Incamiciature in acciaio";
        id = s == 0 ? 1092 : s == 8 ? 1096 : 2024;
        break;
    case TTipoRinforzoRel::Cam:
        titolo = retta ? " Verifica Flessioni Composte Rette CAM" : " Verifica Flessione Composta Deviata CAM";
        // One id for the straps whatever the set, unlike the two kinds above.
        id = 1691;
        break;
    }
    // The straps' heading carries no limit state outside SLV and SLC, the same two sets for which
    // its table has values.
    const std::string suffisso = tipo == TTipoRinforzoRel::Cam && s != 0 && s != 8 ? "" : SuffissoVerifichePGA(m, s, false);
    StampaTitoloParagrafoNumerato(6, titolo + suffisso);
    const char* nome = tipo == TTipoRinforzoRel::Frp             ? "rinforzato con FRP"
                       : tipo == TTipoRinforzoRel::Incamiciatura ? "con incamiciatura in acciaio"
                                                                 : "rinforzato con CAM";
    // Tests the records before anything is printed below the heading. The last argument is
    // evaluated through QualcheRecordVer with the same predicate as the table, and the sentence
    // built from `nome` is the message for a chapter that finds no column.
    const bool ok = RecordCapitoloUtilizzabili(
        m, id, ".Colonne", "dei pilastri",
        std::string("Nessun pilastro ") + nome + " verificato per questo stato limite: verifica non eseguita.", [&] {
            return QualcheRecordVer<checkdata::TColonna>([&](const auto& c) {
                return ColonnaDelRinforzoRel(c, tipo, ls);
            });
        });
    // A chapter without records says so and takes no table number.
    if (ok) {
        LegendaRinforzoRel(tipo);
        TabellaFlessioneRinforzoRel(s, tipo, ++NumeroTabella, m);
    }
    RigaVuota(2);
}

// --- shear of the FRP-wrapped column ends ------------------------------------

// A zone of the model's FRP record: head 8, foot 130, whole member 252.
struct TZonaFrpRel {
    // Count of bands, and layers laid one on the other in each.
    int Fasce = 0, Strati = 0;
    double Larghezza = 0, Spessore = 0; // cm, mm
};
// `z` is the first byte of the zone, and the zones follow one another every 122 bytes: 8, 130,
// 252. The fields are packed without padding, so for the head the band count is at 13, the width
// at 17, the layers at 21 and the thickness at 22. That is why they are read by offset and not
// through a C++ structure laid over the bytes.
TZonaFrpRel ZonaFrpRel(const nubrel::TRecordFrp& r, std::size_t z)
{
    TZonaFrpRel o;
    o.Fasce = r.Byte.Get<int32_t>(z + 5);
    o.Larghezza = r.Byte.Get<float>(z + 9);
    o.Strati = r.Byte.Get<uint8_t>(z + 13);
    o.Spessore = r.Byte.Get<float>(z + 14);
    return o;
}

// A column of the FRP (material kind 0) or of the steel-jacket (1) shear
// chapter: its wrapped or jacketed ends checked in the set.
bool ColonnaTaglioFrpRel(const checkdata::TColonna& c, int ls, uint8_t mater = 0)
{
    if (c.Mater != checkdata::MatCA || c.Mat_CA.SezComp ||
        !c.Mat_CA.V().Bool(checkdata::TColonna_Mat_CA::Verifica_Taglio_Necessaria))
        return false;
    const auto t = c.Mat_CA.Taglio(ls);
    return (t.Bool(TGR::Frp_Testa) || t.Bool(TGR::Frp_Piede)) && t.B(TGR::Frp_Mater) == mater;
}

// The FRP table (23 columns) or, `camicia`, the steel jacket's (21: no
// debonding strength; the battens' area and count).
void TabellaTaglioFrpRel(int ls, int numero, const nubrel::TInputMovra& m, bool camicia = false)
{
    TTabellaRinfRel tabella;
    const std::string P1 = Rtf_P1, P0 = Rtf_P0;
    ScorriRecordCapitolo<checkdata::TColonna>([&](checkdata::TColonna& c, int64_t i) {
        if (!PianoStampato(c.Piano) || !ColonnaTaglioFrpRel(c, ls, camicia ? 1 : 0))
            return;
        const auto t = c.Mat_CA.Taglio(ls);
        const int32_t id = t.Get<int32_t>(TGR::Frp_Id);
        // Ids count from 1. The results may come from a run made on an earlier state of the model,
        // so an id beyond the present strengthening records stops the report with a request to run
        // the checks again, rather than printing the geometry of some other record.
        if (id < 1 || id > m.GestioneFrp.Conta())
            throw vantor::EMovra(std::string(camicia ? "Incamiciatura " : "Rinforzo FRP ") + std::to_string(id) +
                                 " del pilastro " + std::to_string(i + 1) +
                                 " assente nel modello: rieseguire le verifiche");
        const nubrel::TRecordFrp rec = m.GestioneFrp.GetFrp(id);
        // Byte 4 tells bands from a continuous wrap and decides how the quantity of fibre is
        // expressed: an area per band, or a total thickness.
        const bool fasce = rec.Byte.Get<uint8_t>(4) != 0;
        // With byte 7 set the strengthening is described once for the whole member, and both ends
        // then read the zone at 252 instead of their own.
        const bool unica = rec.Byte.Get<uint8_t>(7) != 0;
        // The header is fixed by the first column printed, including the choice between area and
        // thickness. Columns that follow fill the same cell according to their own record.
        if (!tabella.aperta) {
            vantor::StampaCr3("Tabella " + std::to_string(numero) + ".I");
            const int w[23] = {700, 500, 800, 500, 500, 500, 500, 600, 600, 600, 600, 600,
                               600, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500};
            const int u[23] = {0};
            const std::string tt[23] = {"Pilastro",
                                        "Asta",
                                        "Imp.",
                                        "Filo",
                                        "Tipo Sez.",
                                        "Pos.",
                                        "AStaffe [cm²]",
                                        "V" + P1 + "SdXZ" + P0 + " [daN]",
                                        "V" + P1 + "SdXY" + P0 + " [daN]",
                                        "V" + P1 + "RdfXZ" + P0 + " [daN]",
                                        "V" + P1 + "RdfXY" + P0 + " [daN]",
                                        "V" + P1 + "RdffXZ" + P0 + " [daN]",
                                        "V" + P1 + "RdffXY" + P0 + " [daN]",
                                        "ffedXZ [MPa]",
                                        "ffedXY [MPa]",
                                        "Nbr X",
                                        "Nbr Y",
                                        "D" + P1 + "Staffe" + P0 + " [cm]",
                                        fasce ? "Afrp [cm²]" : "Spess. Frp [mm]",
                                        "Num. Fasce",
                                        "S" + P1 + "XY" + P0,
                                        "S" + P1 + "XZ" + P0,
                                        "Esito"};
            // No group row: the titles alone. The jacket's table drops the
            // two debonding strengths and names its battens.
            std::vector<int> larg(w, w + 23);
            std::vector<std::string> tit(tt, tt + 23);
            if (camicia) {
                // After the two columns at 13 and 14 are gone, all later ones move down by two:
                // the leg counts come to 13 and 14 and get a narrower width, and the fibre
                // quantity moves from 18 to 16, where it is renamed. Erasing must therefore come
                // before these assignments.
                larg.erase(larg.begin() + 13, larg.begin() + 15);
                tit.erase(tit.begin() + 13, tit.begin() + 15);
                larg[13] = larg[14] = 450;
                tit[16] = "ARinf [cm²]";
            }
            (void)u;
            tabella.ApriTitoli(larg, tit);
        }
        const auto st = checkdata::TStaffature::Leggi(t.data() + TGR::Staffe);
        // The block count is used below as an index into the stirrup blocks, so a value outside 1
        // to 3 is refused before the first access.
        if (st.NumBlocchi < 1 || st.NumBlocchi > 3)
            vantor::LanciaRangeError(st.NumBlocchi, 1, 3);
        std::string aste;
        ElencoNumeriAste(c.Aste, m, aste);
        tabella.celle[0] = FormatoRel("%d", static_cast<int>(i + 1));
        tabella.celle[1] = aste;
        tabella.celle[2] = NomePianoVer(m, c.Piano);
        tabella.celle[3] = FormatoRel("%d", c.Filo);
        tabella.celle[4] = FormatoRel("%d", c.Tipologia);
        // The head takes the first stirrup block and the foot the last one. With three blocks
        // these are entries 0 and 2; with a single block both ends read entry 0 and show the same
        // ties.
        for (int estremo = 0; estremo < 2; ++estremo) {
            const uint8_t* f = t.data() + (estremo == 0 ? TGR::Frp_Testa : TGR::Frp_Piede);
            const uint8_t* b = st.Sect[static_cast<std::size_t>(estremo == 0 ? 0 : st.NumBlocchi - 1)].data();
            // The whole-member zone has precedence over the two end zones, which may be left
            // unfilled when the strengthening is described once.
            const TZonaFrpRel z = ZonaFrpRel(rec, unica ? 252 : estremo == 0 ? 8 : 130);
            using F = checkdata::TAstaTaglio_Frp;
            auto fv = [&](std::size_t o) { return FloatRecordVer(f, o) + 0.0; };
            const bool x = st.CalcoloX, zz = st.CalcoloZ;
            tabella.celle[5] = estremo == 0 ? "Testa" : "Piede";
            // From mm² to cm²: 100.5 prints as about 1.0. The acting shears below are divided by
            // 10 in the same way, from N to daN, while the results of the strengthening are
            // printed as stored.
            tabella.celle[6] = FormatoRel("%f", st.AreaStaffa / 100.0);
            tabella.celle[7] = x ? InteroVer(FloatRecordVer(b, 12) / 10.0) : "-";
            tabella.celle[8] = zz ? InteroVer(FloatRecordVer(b, 8) / 10.0) : "-";
            tabella.celle[9] = x ? InteroVer(fv(F::VrdfY)) : "-";
            tabella.celle[10] = zz ? InteroVer(fv(F::VrdfZ)) : "-";
            tabella.celle[11] = x ? InteroVer(fv(F::VrdffY)) : "-";
            tabella.celle[12] = zz ? InteroVer(fv(F::VrdffZ)) : "-";
            // The jacket's columns from 14 on stand two places earlier.
            const std::size_t k0 = camicia ? 13 : 15;
            if (!camicia) {
                tabella.celle[13] = x ? InteroVer(fv(F::ffedY)) : "-";
                tabella.celle[14] = zz ? InteroVer(fv(F::ffedZ)) : "-";
            }
            tabella.celle[k0] = FormatoRel("%d", static_cast<int>(st.NumBracci));
            tabella.celle[k0 + 1] = FormatoRel("%d", static_cast<int>(st.NumBracciY));
            // Spacing from mm to whole centimetres, with halves rounded away from zero: 150 gives
            // 15, 125 gives 13.
            tabella.celle[k0 + 2] = FormatoRel("%d", static_cast<int>(std::lround(FloatRecordVer(b, 0) / 10.0)));
            // Layers times thickness times width, the thickness brought from mm to cm first. Two
            // layers of 0.165 mm on a band 20 cm wide give 2 × 0.0165 × 20 = 0.66 cm². For a
            // continuous wrap the width has no use, and the cell shows 2 × 0.165 = 0.33 mm
            // instead.
            const std::string area = FormatoRel("%1.2f", z.Strati * (z.Spessore / 10.0) * z.Larghezza);
            if (camicia) {
                tabella.celle[k0 + 3] = area;
                tabella.celle[k0 + 4] = FormatoRel("%d", z.Fasce);
            } else {
                tabella.celle[k0 + 3] = fasce ? area : FormatoRel("%1.2f", z.Strati * z.Spessore);
                tabella.celle[k0 + 4] = fasce ? FormatoRel("%d", z.Fasce) : "-";
            }
            const float sy = FloatRecordVer(f, F::csY), sz = FloatRecordVer(f, F::csZ);
            tabella.celle[k0 + 5] = x ? FormatoRel("%f", sy + 0.0) : "-";
            tabella.celle[k0 + 6] = zz ? FormatoRel("%f", sz + 0.0) : "-";
            // A factor that is not a number never passes.
            tabella.celle[k0 + 7] = CoeffSoddisfatto(sy) && CoeffSoddisfatto(sz) ? "V" : "NV";
            tabella.Riga(true);
            // After the head's row the identity cells are emptied, so that the foot's row reads as
            // a continuation of the same column.
            tabella.Svuota(0, 4);
        }
        tabella.Svuota(0, 22);
    });
    tabella.Chiudi();
}

// The FRP legend or, `camicia`, the steel jacket's: its reinforcements in
// place of the fibres, no debonding, the battens' area.
void LegendaTaglioFrpRel(bool fasce, bool camicia = false)
{
    const std::string P1 = Rtf_P1, P0 = Rtf_P0;
    const std::string chi = camicia ? "dei rinforzi;" : "delle fibre;";
    const std::string pres = camicia ? "in presenza dei rinforzi;" : "in presenza di fibre;";
    RigaPVer("Pilastro\t\t: numerazione interna del pilastro;");
    RigaPVer("Asta\t\t: numerazione interna dell’asta;");
    RigaPVer("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaPVer("Filo\t\t: filo fisso al quale appartiene l’asta considerata;");
    RigaPVer("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    RigaRVer("Tagli Sollecitanti:");
    RigaRVer("\tV" + P1 + "SdXZ" + P0 + "\t\t: valore del Taglio X-Z sollecitante di calcolo");
    RigaRVer("\tV" + P1 + "SdXY" + P0 + "\t\t: valore del Taglio X-Y sollecitante di calcolo");
    RigaRVer("Tagli Resistenti:");
    RigaRVer("\tV" + P1 + "RdfXZ" + P0 + "\t: contributo resistente a Taglio X-Z " + chi);
    RigaRVer("\tV" + P1 + "RdfXY" + P0 + "\t: contributo resistente a Taglio X-Y " + chi);
    RigaRVer("\tV" + P1 + "RdffXZ" + P0 + "\t: valore resistente del Taglio X-Z della sezione " + pres);
    RigaRVer("\tV" + P1 + "RdffXY" + P0 + "\t: valore resistente del Taglio X-Y della sezione " + pres);
    if (!camicia) {
        RigaPVer("ffedXZ\t\t: resistenza a delaminazione del composito in direzione X-Z;");
        RigaPVer("ffedXY\t\t: resistenza a delaminazione del composito in direzione X-Y;");
    }
    RigaPVer("Nbr_X\t\t: numero di bracci di cui è composta la staffa in direzione X;");
    RigaPVer("Nbr_Y\t\t: numero di bracci di cui è composta la staffa in direzione Y;");
    RigaRVer("D" + P1 + "Staffe" + P0 + "\t\t: interasse tra le staffe;");
    if (camicia)
        RigaRVer("ARinf\t\t: area trasversale del rinforzo;");
    else
        RigaRVer(fasce ? "Afrp\t\t: area totale di una fascia di fibre;" : "Spess. Frp\t: spessore totale delle fibre a taglio;");
    RigaPVer("Num. Fasce\t: numero delle fasce a taglio;");
    RigaRVer("S" + P1 + "XY" + P0 + "\t\t: coefficiente di sicurezza relativo a V" + P1 + "SdXY" + P0);
    RigaRVer("S" + P1 + "XZ" + P0 + "\t\t: coefficiente di sicurezza relativo a V" + P1 + "SdXZ" + P0);
    LegendaEsitoRel();
    RigaPVer("");
}

// --- shear of the strapped column ends ---------------------------------------

bool ColonnaTaglioCamRel(const checkdata::TColonna& c, int ls, bool ciclico)
{
    if (c.Mater != checkdata::MatCA || c.Mat_CA.SezComp ||
        !c.Mat_CA.V().Bool(checkdata::TColonna_Mat_CA::Verifica_Taglio_Necessaria))
        return false;
    const auto t = c.Mat_CA.Taglio(ls);
    return ciclico ? t.Bool(TGR::Cam_Testa_Ciclico) || t.Bool(TGR::Cam_Piede_Ciclico)
                   : t.Bool(TGR::Cam_Testa) || t.Bool(TGR::Cam_Piede);
}

// The common lines of the RC-enlargement legend that the straps' legend
// takes too (identity, block, cot θ).
void LegendaCamRel()
{
    const std::string P1 = Rtf_P1, P0 = Rtf_P0, q = Rtf_Fs + "q" + Rtf_Ft;
    RigaRVer("Pilastro\t\t: numerazione interna del pilastro;");
    RigaRVer("Asta\t\t: numerazione interna dell’asta;");
    RigaRVer("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaRVer("Filo\t\t: filo fisso al quale appartiene l’asta considerata;");
    RigaRVer("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    RigaRVer("Blocco\t\t: tratto unico di calcolo nel quale le staffe vengono considerate costanti;");
    RigaRVer("cot(" + q + ")XY\t: cotangente dell’angolo " + q + " di calcolo;");
    RigaRVer("cot(" + q + ")XZ\t: cotangente dell’angolo " + q + " di calcolo;");
    RigaRVer("");
    RigaRVer("Tagli Sollecitanti:");
    RigaRVer("\tV" + P1 + "SdXY" + P0 + "\t\t: valore del Taglio X-Y sollecitante di calcolo;");
    RigaRVer("\tV" + P1 + "SdXZ" + P0 + "\t\t: valore del Taglio X-Z sollecitante di calcolo");
    RigaRVer("Tagli Resistenti:");
    RigaRVer("\tVrds_Y\tvalore del Taglio X-Y resistente di calcolo (contributo delle staffe)");
    RigaRVer("\tVrds_Z\tvalore del Taglio X-Z resistente di calcolo (contributo delle staffe)");
    RigaRVer("\tVrdn_Y\tvalore del Taglio X-Y resistente di calcolo (contributo dei nastri)");
    RigaRVer("\tVrdn_Z\tvalore del Taglio X-Z resistente di calcolo (contributo dei nastri)");
    RigaRVer("\tVrdc_Y\t: valore del Taglio X-Y resistente di calcolo (contributo del calcestruzzo)");
    RigaRVer("\tVrdc_Z\t: valore del Taglio X-Z resistente di calcolo (contributo del calcestruzzo)");
    RigaRVer("\tVrY\t\t: valore del Taglio X-Y resistente di calcolo della sezione rinforzata");
    RigaRVer("\tVrZ\t\t: valore del Taglio X-Z resistente di calcolo della sezione rinforzata");
    RigaRVer("");
    RigaRVer("Nbr_X\t\t: numero di bracci di cui è composta la staffa di calcolo in direzione X;");
    RigaRVer("Nbr_Y\t\t: numero di bracci di cui è composta la staffa di calcolo in direzione Y;");
    RigaRVer("D" + P1 + "Staffe" + P0 + "\t\t: interasse tra le staffe di calcolo;");
    RigaRVer("L" + P1 + "TR" + P0 + "\t\t: lunghezza dei tratti per cui si ha DStaffe;");
    RigaRVer("S" + P1 + "XY" + P0 + "\t\t: coefficiente di sicurezza relativo a VSdXY");
    RigaRVer("S" + P1 + "XZ" + P0 + "\t\t: coefficiente di sicurezza relativo a VSdXZ");
    RigaRVer("Esito\t\t: Esito della verifica : V = VERIFICATA; NV = NON VERIFICATA;");
    RigaRVer("");
}

// One row of the straps' table: cells 5 to 20 from the end's result and
// the tie block `blocco` (1 .. 3) of the column's stirrups.
void RigaTaglioCamRel(TTabellaRinfRel& tabella, int blocco, const std::string& posizione, const checkdata::TStaffature& st,
                      const uint8_t* cam)
{
    // The callers pass the stored block count straight through for the foot, so the range is
    // checked at this point, before it serves as an index. A count of 0 would otherwise reach the
    // entry before the first.
    if (blocco < 1 || blocco > 3)
        vantor::LanciaRangeError(blocco, 1, 3);
    using C = checkdata::TAstaTaglio_Cam;
    const uint8_t* b = st.Sect[static_cast<std::size_t>(blocco - 1)].data();
    auto fv = [&](std::size_t o) { return FloatRecordVer(cam, o) + 0.0; };
    const bool x = st.CalcoloX, z = st.CalcoloZ;
    tabella.celle[5] = posizione;
    tabella.celle[6] = FormatoRel("%f", fv(C::cotQ_Y));
    tabella.celle[7] = FormatoRel("%f", fv(C::cotQ_Z));
    tabella.celle[8] = InteroVer(FloatRecordVer(b, 12) / 10.0);
    tabella.celle[9] = InteroVer(FloatRecordVer(b, 8) / 10.0);
    // The acting shears come from the tie block and not from the straps' result, and they are
    // printed for both directions even where the resistances show a dash for a direction that was
    // not computed.
    tabella.celle[10] = x ? InteroVer(fv(C::VrdSw_Y)) : "-";
    tabella.celle[11] = x ? InteroVer(fv(C::DVrdn_Y)) : "-";
    tabella.celle[12] = x ? InteroVer(fv(C::Vrdc_Y)) : "-";
    tabella.celle[13] = x ? InteroVer(fv(C::VrY)) : "-";
    tabella.celle[14] = z ? InteroVer(fv(C::VrdSw_Z)) : "-";
    tabella.celle[15] = z ? InteroVer(fv(C::DVrdn_Z)) : "-";
    tabella.celle[16] = z ? InteroVer(fv(C::Vrdc_Z)) : "-";
    tabella.celle[17] = z ? InteroVer(fv(C::VrZ)) : "-";
    const float sy = FloatRecordVer(cam, C::CS_Y), sz = FloatRecordVer(cam, C::CS_Z);
    // CoeffTabellaVer formats the factor as in the bending tables, while the outcome below works
    // on the raw values, so the text in these two cells does not influence it.
    tabella.celle[18] = CoeffTabellaVer(sy);
    tabella.celle[19] = CoeffTabellaVer(sz);
    // A factor that is not a number never passes.
    tabella.celle[20] = CoeffSoddisfatto(sy) && CoeffSoddisfatto(sz) ? "V" : "NV";
    tabella.Riga();
}

// Unlike the FRP table, an end appears only if it was checked: one column gives one row or two.
// The identity stays in the cells until the first row is printed, whichever end that is.
void TabellaTaglioCamRel(int ls, bool ciclico, int numero, const nubrel::TInputMovra& m)
{
    TTabellaRinfRel tabella;
    ScorriRecordCapitolo<checkdata::TColonna>([&](checkdata::TColonna& c, int64_t i) {
        if (!PianoStampato(c.Piano) || !ColonnaTaglioCamRel(c, ls, ciclico))
            return;
        const auto t = c.Mat_CA.Taglio(ls);
        if (!tabella.aperta) {
            vantor::StampaCr3("Tabella " + std::to_string(numero) + ".I");
            const std::string q = Rtf_Fs + "q" + Rtf_Ft;
            const int w[21] = {700, 500, 650, 500, 500, 600, 750, 750, 600, 600, 600,
                               600, 600, 600, 600, 600, 600, 600, 500, 500, 500};
            const std::string tt[21] = {"Pilastro",     "Asta",         "Imp.",         "Filo",
                                        "Tipo Sez.",    "Blocco",       "cot " + q + "XY [°]", "cot " + q + "XZ [°]",
                                        "Vsdxy [daN]",  "Vsdxz [daN]",  "Vrds_Y [daN]", "Vrdn_Y [daN]",
                                        "Vrdc_Y [daN]", "VrY [daN]",    "Vrds_Z [daN]", "Vrdn_Z [daN]",
                                        "Vrdc_Z [daN]", "VrZ [daN]",    "Sxy",          "Sxz",
                                        "Esito"};
            tabella.ApriTitoli(std::vector<int>(w, w + 21), std::vector<std::string>(tt, tt + 21));
        }
        const auto st = checkdata::TStaffature::Leggi(t.data() + TGR::Staffe);
        std::string aste;
        ElencoNumeriAste(c.Aste, m, aste);
        tabella.celle[0] = FormatoRel("%d", static_cast<int>(i + 1));
        tabella.celle[1] = aste;
        tabella.celle[2] = NomePianoVer(m, c.Piano);
        tabella.celle[3] = FormatoRel("%d", c.Filo);
        tabella.celle[4] = FormatoRel("%d", c.Tipologia);
        // Pointers to the result areas of the two ends. Their first byte is the flag that
        // ColonnaTaglioCamRel has already tested through Bool, so at least one of the two rows
        // below is printed for each accepted column.
        const uint8_t* testa = t.data() + (ciclico ? TGR::Cam_Testa_Ciclico : TGR::Cam_Testa);
        const uint8_t* piede = t.data() + (ciclico ? TGR::Cam_Piede_Ciclico : TGR::Cam_Piede);
        if (testa[0] != 0) {
            RigaTaglioCamRel(tabella, 1, "Testa", st, testa);
            // Stands inside the branch on purpose: if the head was not checked, the identity must
            // remain for the foot's row.
            tabella.Svuota(0, 4);
        }
        if (piede[0] != 0)
            RigaTaglioCamRel(tabella, st.NumBlocchi, "Piede", st, piede);
        tabella.Svuota(0, 20);
    });
    tabella.Chiudi();
}

// --- shear of the FRP-stripped span ends -------------------------------------

bool CampataTaglioFrpRel(const checkdata::TCampata& c, int fondazione, int ls)
{
    if (c.Mater != checkdata::MatCA || c.eSer() || c.ePremoTbs() ||
        (fondazione == 1) != (FormaTipologia(c.Forma) == TFormaTipologia::Fondazione))
        return false;
    const auto v = c.Mat_CA.V();
    if (v.Get<int32_t>(checkdata::TCampata_Mat_CA::Id_All) > 0 || v.Get<int32_t>(checkdata::TCampata_Mat_CA::Id_Res) > 0)
        return false;
    const auto t = c.Mat_CA.Taglio(ls);
    using T = checkdata::TCampataTaglioSLU;
    return t.Bool(T::Frp_Ei) || t.Bool(T::Frp_Ef);
}

// `fasce` must be the same value that the table receives for its title, so that the legend
// explains the column that is actually printed, area or thickness.
void LegendaTaglioTraviFrpRel(bool fasce)
{
    const std::string P1 = Rtf_P1, P0 = Rtf_P0;
    RigaPVer("Camp\t\t: campata alla quale appartengono le aste riportate;");
    RigaPVer("Asta\t\t: numerazione interna dell’asta;");
    RigaPVer("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaPVer("Fili\t\t: fili fissi ai quali appartiene l’asta considerata;");
    RigaPVer("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    RigaRVer("\tA" + P1 + "Staffe" + P0 + "\t\t: valore dell’area delle staffe della sezione;");
    RigaRVer("\tA" + P1 + "Sag" + P0 + "\t\t: valore dell’area dei sagomati della sezione;");
    vantor::StampaCr3("");
    RigaRVer("Tagli Sollecitanti:");
    RigaRVer("\tV" + P1 + "SdXZ" + P0 + "\t\t: valore del Taglio X-Z sollecitante di calcolo;");
    RigaRVer("\tV" + P1 + "SdXY" + P0 + "\t\t: valore del Taglio X-Y sollecitante di calcolo;");
    RigaRVer("Tagli Resistenti:");
    RigaRVer("\tV" + P1 + "RdfXZ" + P0 + "\t: contributo resistente a Taglio X-Z delle fibre;");
    RigaRVer("\tV" + P1 + "RdfXY" + P0 + "\t: contributo resistente a Taglio X-Y delle fibre;");
    RigaRVer("\tV" + P1 + "RdffXZ" + P0 + "\t: valore resistente del Taglio X-Z della sezione in presenza di fibre;");
    RigaRVer("\tV" + P1 + "RdffXY" + P0 + "\t: valore resistente del Taglio X-Y della sezione in presenza di fibre;");
    vantor::StampaCr3("");
    RigaRVer("ffedXZ\t\t: resistenza a delaminazione del composito in direzione X-Z;");
    RigaRVer("ffedXY\t\t: resistenza a delaminazione del composito in direzione X-Y;");
    vantor::StampaCr3("");
    RigaRVer("N" + P1 + "br" + P0 + "\t\t: numero di bracci di cui è composta la staffa;");
    RigaRVer("D" + P1 + "Staffe" + P0 + "\t\t: interasse tra le staffe;");
    RigaRVer(fasce ? "AFrp\t\t: area totale delle fibre a taglio;" : "Spess. Frp\t: spessore totale delle fibre a taglio;");
    RigaRVer("Num. Fasce\t: numero delle fasce a taglio;");
    RigaRVer("S" + P1 + "XY" + P0 + "\t\t: coefficiente di sicurezza relativo a V" + P1 + "SdXY" + P0);
    RigaRVer("S" + P1 + "XZ" + P0 + "\t\t: coefficiente di sicurezza relativo a V" + P1 + "SdXZ" + P0);
    LegendaEsitoRel();
    vantor::StampaCr3("");
}

// The title of the fibre column comes from the caller through `fasceTitolo`, so it agrees with the
// legend already printed. The cell of each span follows that span's own record instead.
void TabellaTaglioTraviFrpRel(int ls, int fondazione, bool fasceTitolo, const nubrel::TInputMovra& m)
{
    TTabellaRinfRel tabella;
    const std::string P1 = Rtf_P1, P0 = Rtf_P0;
    using T = checkdata::TCampataTaglioSLU;
    using F = checkdata::TAstaTaglio_Frp;
    ScorriRecordCapitolo<checkdata::TCampata>([&](checkdata::TCampata& c, int64_t i) {
        if (!PianoStampato(c.Piano) || !CampataTaglioFrpRel(c, fondazione, ls))
            return;
        const auto t = c.Mat_CA.Taglio(ls);
        const int32_t id = t.Get<int32_t>(T::Frp_Id);
        // The same rule as for the columns: an id that no longer matches the model stops the
        // report, and the message gives the span counted from 1.
        if (id < 1 || id > m.GestioneFrp.Conta())
            throw vantor::EMovra("Rinforzo FRP " + std::to_string(id) + " della campata " + std::to_string(i + 1) +
                                 " assente nel modello: rieseguire le verifiche");
        const nubrel::TRecordFrp rec = m.GestioneFrp.GetFrp(id);
        const bool fasce = rec.Byte.Get<uint8_t>(4) != 0;
        if (!tabella.aperta) {
            const int w[23] = {700, 500, 500, 600, 500, 700, 700, 700, 700, 700, 700, 700,
                               700, 700, 700, 700, 700, 700, 500, 700, 700, 700, 500};
            const std::string tt[23] = {"Camp",
                                        "Asta",
                                        "Imp.",
                                        "Fili",
                                        "Tipo Sez.",
                                        "Blocco",
                                        "AStaffe [cm²]",
                                        "ASag [cm²]",
                                        "V" + P1 + "SdXZ" + P0 + " [daN]",
                                        "V" + P1 + "SdXY" + P0 + " [daN]",
                                        "V" + P1 + "RdfXZ" + P0 + " [daN]",
                                        "V" + P1 + "RdffXZ" + P0 + " [daN]",
                                        "V" + P1 + "RdfXY" + P0 + " [daN]",
                                        "V" + P1 + "RdffXY" + P0 + " [daN]",
                                        "ffedXZ [MPa]",
                                        "ffedXY [MPa]",
                                        "N" + P1 + "br" + P0,
                                        "D" + P1 + "Staffe" + P0 + " [cm]",
                                        fasceTitolo ? "Afrp [cm²]" : "Spess. Frp [mm]",
                                        "Num. Fasce",
                                        "S" + P1 + "XY" + P0,
                                        "S" + P1 + "XZ" + P0,
                                        "Esito"};
            std::vector<int> wv(w, w + 23);
            std::vector<std::string> tv(tt, tt + 23);
            if (fondazione) {
                wv.insert(wv.begin() + 7, 700);
                tv.insert(tv.begin() + 7, "ASag [cm²]");
                tv[17] = "Num. Strati";
                tv[18] = "Spess. Strato [mm]";
                tv[19] = "Larg. fascia [cm]";
                tv[20] = "Num. Fasce";
            }
            tabella.ApriTitoli(wv, tv);
        }
        const auto st = checkdata::TStaffature::Leggi(t.data() + T::Staffe);
        if (st.NumBlocchi < 1 || st.NumBlocchi > 3)
            vantor::LanciaRangeError(st.NumBlocchi, 1, 3);
        std::string aste;
        ElencoNumeriAste(c.Aste, m, aste);
        for (int estremo = 0; estremo < 2; ++estremo) {
            // The identity is written for the first end and blanked for the second, which has the
            // same effect as clearing the cells after the first row.
            tabella.celle[0] = estremo == 0 ? FormatoRel("%d", static_cast<int>(i + 1)) : "";
            tabella.celle[1] = estremo == 0 ? aste : "";
            tabella.celle[2] = estremo == 0 ? NomePianoVer(m, c.Piano) : "";
            tabella.celle[3] = estremo == 0 ? FormatoRel("%d-%d", c.Ni, c.Nf) : "";
            tabella.celle[4] = estremo == 0 ? FormatoRel("%d", c.Tipologia) : "";
            const uint8_t* f = t.data() + (estremo == 0 ? T::Frp_Ei : T::Frp_Ef);
            const uint8_t* b = st.Sect[static_cast<std::size_t>(estremo == 0 ? 0 : st.NumBlocchi - 1)].data();
            // Start and end of the span use the zones that are head and foot for a column, at
            // bytes 8 and 130.
            const TZonaFrpRel z = ZonaFrpRel(rec, estremo == 0 ? 8 : 130);
            auto fv = [&](std::size_t o) { return FloatRecordVer(f, o) + 0.0; };
            const bool x = st.CalcoloX, zz = st.CalcoloZ;
            tabella.celle[5] = estremo == 0 ? "Ini" : "fin";
            tabella.celle[6] = FormatoRel("%f", st.AreaStaffa / 100.0);
            // The area of the bent bars is kept in the tie block, at byte 16, and is thus specific
            // to this end; the stirrups' area in the cell before is one value for the whole span.
            tabella.celle[7] = FormatoRel("%f", FloatRecordVer(b, 16) / 100.0);
            tabella.celle[8] = x ? FormatoRel("%f", FloatRecordVer(b, 12) / 10.0) : "-";
            tabella.celle[9] = zz ? FormatoRel("%f", FloatRecordVer(b, 8) / 10.0) : "-";
            tabella.celle[10] = x ? FormatoRel("%f", fv(F::VrdfY)) : "-";
            tabella.celle[11] = x ? FormatoRel("%f", fv(F::VrdffY)) : "-";
            tabella.celle[12] = zz ? FormatoRel("%f", fv(F::VrdfZ)) : "-";
            tabella.celle[13] = zz ? FormatoRel("%f", fv(F::VrdffZ)) : "-";
            tabella.celle[14] = x ? FormatoRel("%f", fv(F::ffedY)) : "-";
            tabella.celle[15] = zz ? FormatoRel("%f", fv(F::ffedZ)) : "-";
            tabella.celle[16] = FormatoRel("%d", static_cast<int>(st.NumBracci));
            tabella.celle[17] = FormatoRel("%d", static_cast<int>(std::lround(FloatRecordVer(b, 0) / 10.0)));
            // Three decimals, as thin strips need them: one layer of 0.165 mm on 10 cm gives 0.165
            // cm², and the same layer as a continuous wrap gives 0.165 mm.
            tabella.celle[18] = fasce ? FormatoRel("%1.3f", z.Strati * (z.Spessore / 10.0) * z.Larghezza)
                                   : FormatoRel("%1.3f", z.Strati * z.Spessore);
            tabella.celle[19] = fasce ? FormatoRel("%d", z.Fasce) : "-";
            const float sy = FloatRecordVer(f, F::csY), sz = FloatRecordVer(f, F::csZ);
            // A factor of 100000 or more is shown as a dash, as is a direction that was not
            // computed. A NaN fails the comparison and gives a dash too, while the outcome cell
            // still judges the stored value.
            tabella.celle[20] = x && sy < 100000.0f ? FormatoRel("%f", sy + 0.0) : "-";
            tabella.celle[21] = zz && sz < 100000.0f ? FormatoRel("%f", sz + 0.0) : "-";
            // An end the run did not check is no passed end.
            const bool eseguita = f[F::Eseguita] != 0;
            // Three outcomes: a dash for an end that was not checked, V when both factors are
            // satisfied, NV otherwise.
            tabella.celle[22] = eseguita && CoeffSoddisfatto(sy) && CoeffSoddisfatto(sz) ? "V"
                             : eseguita                                              ? "NV"
                                                                                     : "-";
            tabella.Riga();
        }
        tabella.Svuota(0, 22);
    });
    tabella.Chiudi();
}

} // namespace

void StampaFlessionePilastriFRP(int s, const nubrel::TInputMovra& m)
{
    CapitoloFlessioneRinforzoRel(s, TTipoRinforzoRel::Frp, m);
}
void StampaFlessionePilastriIncamiciatura(int s, const nubrel::TInputMovra& m)
{
    CapitoloFlessioneRinforzoRel(s, TTipoRinforzoRel::Incamiciatura, m);
}
void StampaFlessionePilastriCAM(int s, const nubrel::TInputMovra& m)
{
    CapitoloFlessioneRinforzoRel(s, TTipoRinforzoRel::Cam, m);
}

} // namespace report

namespace report {

// CapitoloVerificheRel receives a predicate and a printer. The predicate has a side effect,
// setting `fasce`, which the printer captures by reference, so the legend is right only because
// the records are searched before the printer runs.
void StampaTaglioPilastriFRP(int s, const nubrel::TInputMovra& m)
{
    const int ls = BloccoVerifichePGA(s);
    const int id = s == 0 ? 1112 : s == 8 ? 1084 : 2030;
    bool fasce = false;
    CapitoloVerificheRel<checkdata::TColonna>(
        m, 6, " Verifica Taglio FRP" + SuffissoVerifichePGA(m, s, false), id, "dei pilastri",
        "Nessun pilastro rinforzato a taglio con FRP verificato per questo stato limite: verifica non eseguita.",
        [&](const checkdata::TColonna& c) {
            if (!PianoStampato(c.Piano) || !ColonnaTaglioFrpRel(c, ls))
                return false;
            // The legend names the strengthening of the table's first
            // column: bands or a continuous wrap.
            const int32_t f = c.Mat_CA.Taglio(ls).Get<int32_t>(TGR::Frp_Id);
            // An id outside the model's records leaves `fasce` false instead of failing here. The
            // error is raised by the table, where the message can name the column.
            fasce = f >= 1 && f <= m.GestioneFrp.Conta() && m.GestioneFrp.GetFrp(f).Byte.Get<uint8_t>(4) != 0;
            return true;
        },
        [&](int n) {
            LegendaTaglioFrpRel(fasce);
            TabellaTaglioFrpRel(ls, n, m);
        });
}

// Shares the legend, the predicate and the table with the FRP chapter, told apart by material kind
// 1 and by the `camicia` argument.
void StampaTaglioPilastriIncamiciatura(int s, const nubrel::TInputMovra& m)
{
    const int ls = BloccoVerifichePGA(s);
    const int id = s == 0 ? 1094 : s == 8 ? 1098 : 2031;
    CapitoloVerificheRel<checkdata::TColonna>(
        m, 6, " Verifica Taglio Incamiciature in acciaio" + SuffissoVerifichePGA(m, s, false), id, "dei pilastri",
        "Nessun pilastro incamiciato in acciaio verificato a taglio per questo stato limite: verifica non eseguita.",
        [&](const checkdata::TColonna& c) { return PianoStampato(c.Piano) && ColonnaTaglioFrpRel(c, ls, 1); },
        [&](int n) {
            // The first argument is without effect for a jacket; the second selects its wording.
            LegendaTaglioFrpRel(true, true);
            TabellaTaglioFrpRel(ls, n, m, true);
        });
}

// `ciclico` is used as a yes or no: it selects the heading, the family of ids, the message for an
// empty chapter and the result areas read by predicate and table. The same value must go to both,
// or the chapter could promise columns that the table does not find.
void StampaTaglioPilastriCAM(int ciclico, int s, const nubrel::TInputMovra& m)
{
    const int ls = BloccoVerifichePGA(s);
    const int id = ciclico != 0 ? (s == 0 ? 2076 : s == 8 ? 2077 : 2078) : (s == 0 ? 1298 : s == 8 ? 1299 : 2032);
    CapitoloVerificheRel<checkdata::TColonna>(
        m, 6,
        std::string(ciclico != 0 ? " Verifica Taglio CAM (condizion cicliche)" : " Verifica Taglio CAM") +
            SuffissoVerifichePGA(m, s, false),
        id, "dei pilastri",
        ciclico != 0 ? "Nessun pilastro rinforzato con nastri CAM verificato a taglio in condizioni cicliche per "
                       "questo stato limite: verifica non eseguita."
                     : "Nessun pilastro rinforzato con nastri CAM verificato a taglio per questo stato limite: "
                       "verifica non eseguita.",
        [&](const checkdata::TColonna& c) {
            return PianoStampato(c.Piano) && ColonnaTaglioCamRel(c, ls, ciclico != 0);
        },
        [&](int n) {
            LegendaCamRel();
            TabellaTaglioCamRel(ls, ciclico != 0, n, m);
        });
}

void StampaTaglioTraviFRP(int s, int fondazione, const nubrel::TInputMovra& m)
{
    const int ls = BloccoVerifichePGA(s);
    const int id = fondazione == 1 ? (s == 0 ? 1119 : s == 8 ? 1091 : 2059) : (s == 0 ? 1116 : s == 8 ? 1088 : 2046);
    bool fasce = false;
    CapitoloVerificheRel<checkdata::TCampata>(
        m, 6, " Verifica a Taglio FRP" + SuffissoVerifichePGA(m, s, false), id, "delle travi",
        "Nessuna trave rinforzata a taglio con FRP verificata per questo stato limite: verifica non eseguita.",
        [&](const checkdata::TCampata& c) {
            if (!PianoStampato(c.Piano) || !CampataTaglioFrpRel(c, fondazione, ls))
                return false;
            const int32_t f = c.Mat_CA.Taglio(ls).Get<int32_t>(checkdata::TCampataTaglioSLU::Frp_Id);
            // Evaluated for each span that the search accepts, with the same guard on the id as
            // for the columns, so an unknown strengthening does not cause an access outside the
            // model's list.
            fasce = f >= 1 && f <= m.GestioneFrp.Conta() && m.GestioneFrp.GetFrp(f).Byte.Get<uint8_t>(4) != 0;
            return true;
        },
        [&](int n) {
            LegendaTaglioTraviFrpRel(fasce);
            // The caption is printed here and not by the table function, which is why that
            // function takes no table number.
            RigaPVer("Tabella " + std::to_string(n) + ".I");
            TabellaTaglioTraviFrpRel(ls, fondazione, fasce, m);
        });
}

// --- shear of the strapped spans (CAM) ---------------------------------------

namespace {

// An elevation span of concrete whose strap shear of the set ran (plain or
// cyclic).
bool CampataTaglioCamRel(const checkdata::TCampata& c, int ls, bool ciclico, bool fondazione = false)
{
    if (c.Mater != checkdata::MatCA || c.ePremoTbs() ||
        (FormaTipologia(c.Forma) == TFormaTipologia::Fondazione) != fondazione)
        return false;
    using T = checkdata::TCampataTaglioSLU;
    const auto t = c.Mat_CA.Taglio(ls);
    // A span has three stretches, start, middle and end, and one of them checked is enough. The
    // middle stretch exists for the straps and not for the FRP shear above.
    return ciclico ? t.Bool(T::Cam_Ei_Ciclico) || t.Bool(T::Cam_EMez_Ciclico) || t.Bool(T::Cam_Ef_Ciclico)
                   : t.Bool(T::Cam_Ei) || t.Bool(T::Cam_EMez) || t.Bool(T::Cam_Ef);
}

// With `fondazione` the line on the bent bars is added, matching the extra column that the
// foundation beams' table inserts.
void LegendaTaglioTraviCamRel(bool fondazione = false)
{
    const std::string P1 = Rtf_P1, P0 = Rtf_P0;
    RigaPVer("Camp\t\t: campata alla quale appartengono le aste riportate;");
    RigaPVer("Asta\t\t: numerazione interna dell’asta;");
    RigaPVer("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaPVer("Fili\t\t: fili fissi ai quali appartiene l’asta considerata;");
    RigaPVer("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    RigaRVer("\tA" + P1 + "Staffe" + P0 + "\t\t: valore dell’area delle staffe della sezione;");
    if (fondazione)
        RigaRVer("\tA" + P1 + "Sag" + P0 + "\t\t: valore dell’area dei sagomati della sezione;");
    vantor::StampaCr3("");
    RigaRVer("Tagli Sollecitanti:");
    RigaRVer("\tV" + P1 + "SdXZ" + P0 + "\t\t: valore del Taglio X-Z sollecitante di calcolo;");
    RigaRVer("\tV" + P1 + "SdXY" + P0 + "\t\t: valore del Taglio X-Y sollecitante di calcolo;");
    RigaRVer("Tagli Resistenti:");
    RigaRVer("Vrdc_Y\t: valore del Taglio X-Y resistente di calcolo (contributo del calcestruzzo)");
    RigaRVer("Vrdc_Z\t: valore del Taglio X-Z resistente di calcolo (contributo del calcestruzzo)");
    RigaRVer("VrY\t\t: valore del Taglio X-Y resistente di calcolo della sezione rinforzata");
    RigaRVer("VrZ\t\t: valore del Taglio X-Z resistente di calcolo della sezione rinforzata");
    vantor::StampaCr3("");
    RigaRVer("ffedXZ\t\t: resistenza a delaminazione del composito in direzione X-Z;");
    RigaRVer("ffedXY\t\t: resistenza a delaminazione del composito in direzione X-Y;");
    vantor::StampaCr3("");
    RigaRVer("N" + P1 + "br" + P0 + "\t\t: numero di bracci di cui è composta la staffa;");
    RigaRVer("Ø" + P1 + "Staffe" + P0 + "\t\t: diametro delle staffe della sezione;");
    RigaRVer("D" + P1 + "Staffe" + P0 + "\t\t: interasse tra le staffe;");
    RigaRVer("Num. Avv.\t: numero di avvolgimenti del nastro;");
    RigaRVer("Spess. nastro\t: spessore del nastro;");
    RigaRVer("Larg. nastro\t: larghezza del nastro;");
    RigaRVer("Num. nastri\t: numero delle fasce a taglio;");
    RigaRVer("S" + P1 + "XY" + P0 + "\t\t: coefficiente di sicurezza relativo a V" + P1 + "SdXY" + P0);
    RigaRVer("S" + P1 + "XZ" + P0 + "\t\t: coefficiente di sicurezza relativo a V" + P1 + "SdXZ" + P0);
    LegendaEsitoRel();
    vantor::StampaCr3("");
}

// One strap description of a beam's record: the stretch at byte 17 (start),
// 365 (end) or 713 (the whole member).
struct TNastroRel {
    // Number of straps along the stretch, and turns of the strap around the section.
    int Numero = 0, Avvolgimenti = 0;
    // In cm and mm, as the table's titles say.
    double Larghezza = 0, Spessore = 0;
};
// The inner layout is that of ZonaFrpRel, with the same offsets 5, 9, 13 and 14, but the stretches
// start elsewhere and are 348 bytes apart. For the start of the span, z = 17, the count is at 22,
// the width at 26, the turns at 30 and the thickness at 31.
TNastroRel NastroTraveRel(const nubrel::TRecordFrp& r, std::size_t z)
{
    TNastroRel n;
    n.Numero = r.Byte.Get<int32_t>(z + 5);
    n.Larghezza = r.Byte.Get<float>(z + 9);
    n.Avvolgimenti = r.Byte.Get<uint8_t>(z + 13);
    n.Spessore = r.Byte.Get<float>(z + 14);
    return n;
}

// A row of a strapped span's stirrup block; the foundation beams' table
// has the bent bars' area after the stirrups' and its shears with two
// decimals.
void RigaTaglioTraviCamRel(TTabellaRinfRel& tabella, const std::string& blocco, const checkdata::TStaffature& st, int k,
                           const uint8_t* cam, const TNastroRel& n, bool fasce, bool fondazione = false)
{
    // The end stretch passes the stored block count unchecked, so the limit is enforced here
    // before `k` - 1 becomes an index.
    if (k < 1 || k > 3)
        vantor::LanciaRangeError(k, 1, 3);
    using C = checkdata::TAstaTaglio_Cam;
    const uint8_t* b = st.Sect[static_cast<std::size_t>(k - 1)].data();
    auto fv = [&](std::size_t o) { return FloatRecordVer(cam, o) + 0.0; };
    // The resistances are printed as whole daN in the elevation beams' table and with decimals in
    // the foundation beams' one.
    auto forza = [&](std::size_t o) { return fondazione ? FormatoRel("%f", fv(o)) : InteroVer(fv(o)); };
    const bool x = st.CalcoloX, z = st.CalcoloZ;
    // Cells 0 to 4 belong to the identity and are filled by the caller. From 5 on each put takes
    // the next cell, so the order of the calls is the order of the columns. The optional bent-bar
    // cell moves all that follow by one, and the outcome lands in cell 22 or, for foundations, 23.
    std::size_t c = 5;
    auto put = [&](const std::string& t) { tabella.celle[c++] = t; };
    // Two decimals, as the plain shear table prints them.
    put(blocco);
    put(FormatoRel("%1.2f", FloatRecordVer(b, 53) / 100.0));
    if (fondazione)
        put(FormatoRel("%f", FloatRecordVer(b, 16) / 100.0));
    put(x ? forza(C::Vrdc_Y) : "-");
    put(x ? forza(C::VrY) : "-");
    put(x ? FormatoRel("%1.2f", fv(C::cotQ_Y)) : "-");
    put(z ? forza(C::Vrdc_Z) : "-");
    put(z ? forza(C::VrZ) : "-");
    put(z ? FormatoRel("%1.2f", fv(C::cotQ_Z)) : "-");
    put(FormatoRel("%d", static_cast<int>(st.NumBracci)));
    put(FormatoRel("%d", static_cast<int>(st.Dia)));
    put(FormatoRel("%d", static_cast<int>(std::lround(FloatRecordVer(b, 0) / 10.0))));
    put(FormatoRel("%d", n.Avvolgimenti));
    put(FormatoRel("%1.2f", n.Spessore));
    // Width and number of straps make sense for separate bands only; a continuous strapping shows
    // dashes, and turns and thickness are enough to describe it.
    put(fasce ? FormatoRel("%1.2f", n.Larghezza) : "-");
    put(fasce ? FormatoRel("%d", n.Numero) : "-");
    const float sy = FloatRecordVer(cam, C::CS_Y), sz = FloatRecordVer(cam, C::CS_Z);
    // A NaN or a factor above 10000 is shown as a dash: 12500 gives "-", 3.456 gives "3.46". This
    // affects the two factor cells and not the outcome, so a NaN reads as a dash there and as NV
    // in the last cell.
    auto coeff = [](float v) { return std::isnan(v) || v > 10000.0f ? std::string("-") : FormatoRel("%1.2f", v + 0.0); };
    put(x ? coeff(sy) : "-");
    put(z ? coeff(sz) : "-");
    // Both factors decide, whatever was computed; one that is not a number
    // never passes.
    put(CoeffSoddisfatto(sy) && CoeffSoddisfatto(sz) ? "V" : "NV");
    tabella.Riga();
}

// A span gives up to three rows, one for each checked stretch. The strap's geometry comes from the
// model and the results from the check record, and the two are joined by the strengthening id,
// which is why the id is validated before anything is printed.
void TabellaTaglioTraviCamRel(int ls, bool ciclico, int numero, const nubrel::TInputMovra& m, bool fondazione = false)
{
    TTabellaRinfRel tabella;
    const std::string P1 = Rtf_P1, P0 = Rtf_P0;
    using T = checkdata::TCampataTaglioSLU;
    ScorriRecordCapitolo<checkdata::TCampata>([&](checkdata::TCampata& c, int64_t i) {
        if (!PianoStampato(c.Piano) || !CampataTaglioCamRel(c, ls, ciclico, fondazione))
            return;
        const auto t = c.Mat_CA.Taglio(ls);
        const int32_t id = t.Get<int32_t>(T::Cam_Id);
        if (id < 1 || id > m.GestioneFrp.Conta())
            throw vantor::EMovra("Rinforzo CAM " + std::to_string(id) + " della campata " + std::to_string(i + 1) +
                                 " assente nel modello: rieseguire le verifiche");
        const nubrel::TRecordFrp rec = m.GestioneFrp.GetFrp(id);
        const bool fasce = rec.Fasciato() != 0;
        // Byte 12 set means that the strapping is described once for the whole member; start and
        // end then both read the description at 713.
        const bool intera = rec.Byte.Get<uint8_t>(12) != 0;
        if (!tabella.aperta) {
            vantor::StampaCr3("Tabella " + std::to_string(numero) + ".I");
            const int w[23] = {700, 500, 500, 600, 500, 700, 700, 700, 700, 700, 700, 700,
                               700, 500, 700, 700, 500, 500, 700, 500, 700, 700, 500};
            const std::string tt[23] = {"Camp",
                                        "Asta",
                                        "Imp.",
                                        "Fili",
                                        "Tipo Sez.",
                                        "Blocco",
                                        "AStaffe [cm²]",
                                        "V" + P1 + "Rdc_Y" + P0 + " [daN]",
                                        "V" + P1 + "RY" + P0 + " [daN]",
                                        "cot" + P1 + "Q_Y" + P0,
                                        "V" + P1 + "Rdc_Z" + P0 + " [daN]",
                                        "V" + P1 + "RZ" + P0 + " [daN]",
                                        "cot" + P1 + "Q_Z" + P0,
                                        "N" + P1 + "br" + P0,
                                        "Ø" + P1 + "Staffe" + P0 + " [mm]",
                                        "D" + P1 + "Staffe" + P0 + " [cm]",
                                        "Num. Avv.",
                                        "Spess. nastro [mm]",
                                        "Larg. nastro [cm]",
                                        "Num. nastri",
                                        "S" + P1 + "XY" + P0,
                                        "S" + P1 + "XZ" + P0,
                                        "Esito"};
            std::vector<int> wv(w, w + 23);
            std::vector<std::string> tv(tt, tt + 23);
            if (fondazione) {
                wv.insert(wv.begin() + 7, 700);
                // The insertion comes first and the renaming after it, so the indices 17 to 20 are
                // those of the widened table. "Num. Avv." moves from 16 to 17 and becomes "Num.
                // Strati", and "Num. nastri" moves from 19 to 20 and becomes "Num. Fasce".
                tv.insert(tv.begin() + 7, "ASag [cm²]");
                tv[17] = "Num. Strati";
                tv[18] = "Spess. Strato [mm]";
                tv[19] = "Larg. fascia [cm]";
                tv[20] = "Num. Fasce";
            }
            tabella.ApriTitoli(wv, tv);
        }
        const auto st = checkdata::TStaffature::Leggi(t.data() + T::Staffe);
        std::string aste;
        ElencoNumeriAste(c.Aste, m, aste);
        // Remembers whether the span has already been named. The start stretch may be missing, so
        // the identity cannot be tied to a fixed row: it goes on the first one that is really
        // printed.
        bool identita = false;
        // `k` is the stirrup block counted from 1, `rec0` the offset of the stretch's results in
        // the shear record and `zona` the offset of its strap description in the model's record. A
        // stretch whose first byte is 0 was not checked and gives no row.
        auto riga = [&](const std::string& nome, int k, std::size_t rec0, std::size_t zona) {
            const uint8_t* cam = t.data() + rec0;
            if (cam[0] == 0)
                return;
            // The foundation beams' table names the span on every row.
            if (!identita || fondazione) {
                tabella.celle[0] = FormatoRel("%d", static_cast<int>(i + 1));
                tabella.celle[1] = aste;
                tabella.celle[2] = NomePianoVer(m, c.Piano);
                tabella.celle[3] = FormatoRel("%d-%d", c.Ni, c.Nf);
                tabella.celle[4] = FormatoRel("%d", c.Tipologia);
                identita = true;
            } else {
                tabella.Svuota(0, 4);
            }
            RigaTaglioTraviCamRel(tabella, nome, st, k, cam, NastroTraveRel(rec, zona), fasce, fondazione);
        };
        riga("Ini", 1, ciclico ? T::Cam_Ei_Ciclico : T::Cam_Ei, intera ? 713 : 17);
        const std::size_t mezzo = ciclico ? T::Cam_EMez_Ciclico : T::Cam_EMez;
        // The middle stretch has no description of its own: its result says which one the check
        // used. 0 stands for the start (17), 1 for the end (365), and other values for the whole
        // member (713).
        const int32_t rif = t.Get<int32_t>(mezzo + checkdata::TAstaTaglio_Cam::EstremoRif);
        riga("Med", 2, mezzo, rif == 0 ? 17 : rif == 1 ? 365 : 713);
        // The end takes the last stirrup block, whatever their number.
        riga("fin", st.NumBlocchi, ciclico ? T::Cam_Ef_Ciclico : T::Cam_Ef, intera ? 713 : 365);
        // Clears 24 cells, the width of the foundation beams' table; the elevation beams' has 23
        // and is covered too.
        tabella.Svuota(0, 23);
    });
    tabella.Chiudi();
}

} // namespace

// Passes no foundation argument to predicate, legend or table, whose default restricts them to the
// elevation spans; the foundation beams have their own entry point below.
void StampaTaglioTraviCAM(int ciclico, int s, const nubrel::TInputMovra& m)
{
    const int ls = BloccoVerifichePGA(s);
    const int id = ciclico != 0 ? (s == 0 ? 2079 : s == 8 ? 2080 : 2081) : (s == 0 ? 1351 : s == 8 ? 1353 : 2047);
    CapitoloVerificheRel<checkdata::TCampata>(
        m, 6,
        std::string(ciclico != 0 ? " Verifica a Taglio CAM (condizioni cicliche)" : " Verifica a Taglio CAM") +
            SuffissoVerifichePGA(m, s, false),
        id, "delle travi",
        ciclico != 0 ? "Nessuna trave rinforzata con nastri CAM verificata a taglio in condizioni cicliche per "
                       "questo stato limite: verifica non eseguita."
                     : "Nessuna trave rinforzata con nastri CAM verificata a taglio per questo stato limite: "
                       "verifica non eseguita.",
        [&](const checkdata::TCampata& c) {
            return PianoStampato(c.Piano) && CampataTaglioCamRel(c, ls, ciclico != 0);
        },
        [&](int n) {
            LegendaTaglioTraviCamRel();
            TabellaTaglioTraviCamRel(ls, ciclico != 0, n, m);
        });
}

void StampaTaglioTraviFondazioneCAM(int ciclico, int s, const nubrel::TInputMovra& m)
{
    // The foundation beams' strap shear is reported at SLV and SLC only.
    // Among the foundation beams' chapters, one level up from the
    // elevation beams'.
    const char* ls = s == 0 ? "SLV" : s == 8 ? "SLC" : nullptr;
    if (!ls) {
        // For the remaining sets the paragraph counter is advanced and its index entry generated,
        // without a title, legend or table. Dropping these calls would change the numbering of the
        // chapters that follow at this level.
        vantor::IncrementaParagrafo(5);
        vantor::GeneraIndiceParagrafo();
        RigaVuota(2);
        return;
    }
    const int blocco = BloccoVerifichePGA(s);
    // One id for both sets, unlike the elevation beams' chapter; only the cyclic variant has its
    // own.
    const int id = ciclico != 0 ? 2082 : 1356;
    CapitoloVerificheRel<checkdata::TCampata>(
        m, 5,
        std::string(ciclico != 0 ? " Verifica a Taglio CAM (condizioni cicliche)" : " Verifica a Taglio CAM") +
            SuffissoVerifichePGA(m, s, false),
        id, "delle travi di fondazione",
        "Nessuna trave di fondazione rinforzata con nastri CAM verificata a taglio per questo stato limite: "
        "verifica non eseguita.",
        [&](const checkdata::TCampata& c) {
            // The last argument must agree with the ones given to the legend and the table, or the
            // chapter would select elevation spans and print them in the foundation layout.
            return PianoStampato(c.Piano) && CampataTaglioCamRel(c, blocco, ciclico != 0, true);
        },
        [&](int n) {
            LegendaTaglioTraviCamRel(true);
            TabellaTaglioTraviCamRel(blocco, ciclico != 0, n, m, true);
        });
}

// --- bending of the strengthened spans (FRP strips, steel straps) ------------

namespace {

using PFC = checkdata::TCampataPreFleSLU;

// A span of the bending chapter: concrete, not a service or lattice span,
// of the family, and strengthened by FRP strips (no enlargement, its check
// of the set run, some section with longitudinal strengthening) or by
// steel straps (a strapping type of kind 2 on the shear block of the set).
bool CampataFlessioneRinforzoRel(const checkdata::TCampata& c, bool cam, int fondazione, int ls,
                                 const nubrel::TInputMovra& m)
{
    if (c.Mater != checkdata::MatCA || c.eSer() || c.ePremoTbs() ||
        (fondazione == 1) != (FormaTipologia(c.Forma) == TFormaTipologia::Fondazione))
        return false;
    if (cam) {
        // A foundation beam keeps its straps on the ultimate block whatever
        // the set.
        const int32_t id =
            c.Mat_CA.Taglio(fondazione == 1 ? 0 : ls).Get<int32_t>(checkdata::TCampataTaglioSLU::Cam_Id);
        if (id < 1)
            return false;
        // The error can thus be raised while the chapter is still looking for records, before the
        // legend and the table are printed. An id below 1 is no error: the span simply has no
        // straps.
        if (id > m.GestioneFrp.Conta())
            throw vantor::EMovra("Rinforzo CAM " + std::to_string(id) +
                                 " assente nel modello: rieseguire le verifiche");
        return m.GestioneFrp.GetFrp(id).Classe() == 2; // steel straps
    }
    const auto v = c.Mat_CA.V();
    if (v.Get<int32_t>(checkdata::TCampata_Mat_CA::Id_All) >= 1 || v.Get<int32_t>(checkdata::TCampata_Mat_CA::Id_Res) >= 1)
        return false;
    const auto pf = c.Mat_CA.PreFle(ls);
    if (!pf.Bool(PFC::Eseguita))
        return false;
    // Looks at byte 64 of the three section entries and stops at the first with a strengthening. A
    // NaN counts as one, as for the columns, so a damaged figure keeps the span in the report.
    for (std::size_t r = 0; r < 3; ++r) {
        const float rl = pf.Get<float>(PFC::ValResSezTrave + 140 * r + 64);
        if (rl > 0 || std::isnan(rl))
            return true;
    }
    return false;
}

// The two kinds differ in the middle part: FRP adds the total bar area, the strips at the two
// faces and the debonding limits, while the straps have the two added areas alone.
void LegendaFlessioneTraviRinforzoRel(bool cam)
{
    const std::string P1 = Rtf_P1, P0 = Rtf_P0, eps = Rtf_Fs + "e" + Rtf_Ft;
    RigaPVer("Camp\t\t: campata alla quale appartengono le aste riportate;");
    RigaPVer("Asta\t\t: numerazione interna dell’asta;");
    RigaPVer("Imp.\t\t: impalcato al quale appartiene l’asta considerata;");
    RigaPVer("Fili\t\t: fili fissi ai quali appartiene l’asta considerata;");
    RigaPVer("Tipo Sez.\t: tipo di sezione dell’asta considerata;");
    RigaPVer("X\t\t: distanza dal nodo iniziale misurata lungo l’asse dell’asta");
    RigaRVer("A" + P1 + "sup" + P0 + "\t\t: valore dell’area di armatura presente all’estradosso;");
    RigaRVer("A" + P1 + "inf" + P0 + "\t\t: valore dell’area di armatura presente all’intradosso;");
    if (!cam) {
        RigaRVer("A" + P1 + "fl" + P0 + "\t\t\t: valore dell’area di armatura presente nella sezione;");
        vantor::StampaCr3("");
        RigaRVer("A" + P1 + "sup" + P0 + "frp\t\t: area di rinforzi FRP presente all’estradosso;");
        RigaRVer("A" + P1 + "inf" + P0 + "frp\t\t: area di rinforzi FRP presente all’intradosso;");
        vantor::StampaCr3("");
        RigaPVer("ffdd\t\t: resistenza a delaminazione del composito;;");
        RigaRVer(eps + "fdd\t\t: deformazione ultima del composito;");
    } else {
        RigaRVer("Af" + P1 + "sup" + P0 + " rinf.\t\t: valore dell’area del rinforzo presente all’estradosso;");
        RigaRVer("Af" + P1 + "inf" + P0 + " rinf.\t\t: valore dell’area del rinforzo presente all’intradosso;");
    }
    RigaPVer("CC\t\t: numero della combinazione di carico;");
    RigaPVer("Azioni Sollecitanti:");
    RigaRVer("\tN" + P1 + "Sd" + P0 + "\t\t: Sforzo Normale Sollecitante;");
    RigaRVer("\tM" + P1 + "SdXZ" + P0 + "\t\t: valore del Momento Flettente X-Z sollecitante di calcolo;");
    RigaRVer("\tM" + P1 + "SdXY" + P0 + "\t: valore del Momento Flettente X-Y sollecitante di calcolo;");
    RigaPVer("Azioni Resistenti:");
    RigaRVer("\tN" + P1 + "Rd" + P0 + "\t\t: Sforzo Normale Resistente;");
    RigaRVer("\tM" + P1 + "RdXZ" + P0 + "\t: valore del Momento Flettente X-Z resistente di calcolo;");
    RigaRVer("\tM" + P1 + "RdXY" + P0 + "\t: valore del Momento Flettente X-Y resistente di calcolo;");
    vantor::StampaCr3("");
    RigaPVer("S\t\t: valore del coefficiente di sicurezza minimo della sezione;");
    LegendaEsitoRel();
    vantor::StampaCr3("");
}

// A strengthening cell: the value where the section carries one, else "-".
std::string CellaRinforzoTraveRel(float v, const char* formato = "%f")
{
    // Zero and negative values become a dash; a NaN is passed to the format so that it remains
    // visible in the table.
    return v > 0 || std::isnan(v) ? FormatoRel(formato, v + 0.0) : "-";
}

// Prints three rows for each accepted span, one per section entry. Titles, widths and flags are
// pushed together at the opening, and the cells are later written in that same order, so a column
// added in one place needs its cell in the other.
void TabellaFlessioneTraviRinforzoRel(int ls, bool cam, int fondazione, int numero, const nubrel::TInputMovra& m)
{
    // Whether the X-Y moments are shown depends on the present preference and not on the record:
    // when it is off, the acting and resisting X-Y cells hold a dash.
    const bool m12 = checkdata::PreferenzeVerifiche().Slu.TraveCA.ConsideraM12;
    const std::string P1 = Rtf_P1, P0 = Rtf_P0, eps = Rtf_Fs + "e" + Rtf_Ft;
    auto sub = [&](const char* a, const char* b, const char* c) { return std::string(a) + P1 + b + P0 + c; };
    TTabellaRinfRel tabella;
    // Must equal the number of `col` calls made for the kind: 8 common columns, then 5 or 2 for
    // the strengthening, then 9 from CC to Esito, that is 22 or 19. The vectors are cut at this
    // length further down, which needs at least as many entries.
    const int nc = cam ? 19 : 22;
    ScorriRecordCapitolo<checkdata::TCampata>([&](checkdata::TCampata& c, int64_t i) {
        if (!PianoStampato(c.Piano) || !CampataFlessioneRinforzoRel(c, cam, fondazione, ls, m))
            return;
        const auto pf = c.Mat_CA.PreFle(ls);
        if (cam) {
            // The straps' table keeps the satisfied spans only when asked.
            bool passato = true;
            for (std::size_t r = 0; r < 3; ++r)
                passato = passato && CoeffSoddisfatto(pf.Get<float>(PFC::ValResSezTrave + 140 * r + 24));
            if (!FiltroEsitoElemento(passato))
                return;
        }
        if (!tabella.aperta) {
            RigaPVer("Tabella " + std::to_string(numero) + ".I");
            vantor::StampaCharSize = 6;
            std::vector<int> w, u;
            std::vector<std::string> t;
            // Adds one column to the three lists at once, so that width, group flag and title
            // cannot get out of step.
            auto col = [&](int wi, int ui, const std::string& ti) {
                w.push_back(wi), u.push_back(ui), t.push_back(ti);
            };
            col(650, 1, "Camp"), col(500, 1, "Asta"), col(cam && fondazione == 1 ? 500 : 700, 1, "Imp."), col(600, 1, "Fili");
            col(500, 1, "Tipo Sez."), col(700, 1, "X [cm]");
            col(500, 1, sub("A", "sup", " [cm²]")), col(500, 1, sub("A", "inf", " [cm²]"));
            if (!cam) {
                col(500, 1, sub("A", "fl", " [cm²]"));
                col(500, 1, sub("Af", "sup", "frp [cm²]")), col(500, 1, sub("Af", "inf", "frp [cm²]"));
                col(500, 1, "ffdd [MPa]"), col(600, 1, eps + "fdd");
                col(600, 0, "CC");
                col(650, 1, sub("N", "sd", " [daN]")), col(700, 1, sub("M", "sdxz", " [daNm]"));
                col(700, 0, sub("M", "sdxy", " [daNm]"));
                col(700, 1, sub("N", "rd", " [daN]")), col(700, 1, sub("M", "rdxz", " [daNm]"));
                col(700, 0, sub("M", "rdxy", " [daNm]"));
            } else {
                col(600, 1, sub("Af", "sup", " rinf. [cm²]")), col(600, 1, sub("Af", "inf", " rinf. [cm²]"));
                col(600, 0, "CC");
                col(750, 1, sub("N", "sd", " [daN]")), col(790, 1, sub("M", "sdxz", " [daNm]"));
                col(790, 0, sub("M", "sdxy", " [daNm]"));
                col(800, 1, sub("N", "rd", " [daN]")), col(800, 1, sub("M", "rdxz", " [daNm]"));
                col(800, 0, sub("M", "rdxy", " [daNm]"));
            }
            col(600, 1, "S"), col(500, 0, "Esito");
            // The last eight columns are the same in both layouts: three actions, three
            // resistances, S and Esito. Counting from the end gives 14 for the FRP and 11 for the
            // straps, the index of the first action, and the resistances start three further on.
            const std::size_t acting = static_cast<std::size_t>(nc) - 8;
            std::vector<std::string> gruppi(static_cast<std::size_t>(nc));
            std::vector<bool> unione(static_cast<std::size_t>(nc));
            for (std::size_t k = 0; k < unione.size(); ++k)
                unione[k] = u[k] != 0;
            gruppi[acting] = "Azioni Sollecitanti";
            gruppi[acting + 3] = "Azioni Resistenti";
            tabella.Apri(std::vector<int>(w.begin(), w.begin() + nc), std::vector<std::string>(t.begin(), t.begin() + nc),
                         std::move(gruppi), std::move(unione));
        }
        std::string aste;
        ElencoNumeriAste(c.Aste, m, aste);
        tabella.celle[0] = FormatoRel("%d", static_cast<int>(i + 1));
        tabella.celle[1] = aste;
        tabella.celle[2] = NomePianoVer(m, c.Piano);
        tabella.celle[3] = FormatoRel("%d-%d", c.Ni, c.Nf);
        tabella.celle[4] = FormatoRel("%d", c.Tipologia);
        // The entries are printed in record order, each with its own distance from the initial
        // node, taken from a separate list of floats that are 4 bytes apart.
        for (std::size_t r = 0; r < 3; ++r) {
            const std::size_t o = PFC::ValResSezTrave + 140 * r;
            auto f = [&](std::size_t k) { return pf.Get<float>(o + k); };
            // Starts after the five identity cells; each put advances by one, so the calls below
            // must follow the order of the titles.
            std::size_t k = 5;
            auto put = [&](const std::string& x) { tabella.celle[k++] = x; };
            put(FormatoRel("%f", pf.Get<float>(PFC::Xpos + 4 * r) + 0.0));
            // Byte 44 is the top reinforcement and byte 40 the bottom one; they are read in this
            // order because the titles have the top first.
            put(FormatoRel("%f", f(44) + 0.0));
            put(FormatoRel("%f", f(40) + 0.0));
            if (!cam) {
                put(FormatoRel("%f", f(36) + 0.0));
                put(CellaRinforzoTraveRel(f(68)));
                put(CellaRinforzoTraveRel(f(72)));
                put(CellaRinforzoTraveRel(f(84)));
                // The composite's design strain is a few per mille: two
                // decimals would print 0.00 or 0.01 for any strip.
                put(CellaRinforzoTraveRel(f(88), "%1.5f"));
            } else {
                put(FormatoRel("%f", f(68) + 0.0));
                put(FormatoRel("%f", f(72) + 0.0));
            }
            put(FormatoRel("%d", pf.Get<int32_t>(o + 56)));
            // These two decide further down whether the section carries any action, so they are
            // read before they are printed. The moment is divided by 100 to pass from daN·cm to
            // daNm.
            const float nsd = f(0), msd = f(4) / 100.0f;
            // The foundation beams' strapped table keeps two decimals.
            const bool decimali = cam && fondazione == 1;
            auto forza = [&](double v) { return decimali ? FormatoRel("%f", v) : InteroVer(v); };
            put(forza(nsd));
            put(forza(msd));
            // With both values exactly zero the resistances mean nothing, so five dashes and a V
            // fill the remaining cells and the row keeps its length. A NaN does not compare equal
            // to zero, and the explicit tests make it plain that it is to be judged like a real
            // action and not passed as an unloaded section.
            if (nsd != 0.0f || msd != 0.0f || std::isnan(nsd) || std::isnan(msd)) {
                const float so = f(24);
                put(m12 ? forza(f(8) / 100.0) : "-");
                put(forza(f(12)));
                put(forza(f(16) / 100.0));
                put(m12 ? forza(f(20) / 100.0) : "-");
                put(CoeffTabellaVer(so));
                put(CoeffSoddisfatto(so) ? "V" : "NV");
            } else {
                // No action on the section: nothing to check.
                for (int q = 0; q < 5; ++q)
                    put("-");
                put("V");
            }
            tabella.Riga();
            // Done inside the loop, after the print, so the span is named on the first of its
            // three rows.
            tabella.Svuota(0, 4);
        }
        tabella.Svuota(0, nc - 1);
    });
    tabella.Chiudi();
}

// Serves the elevation and foundation beams for FRP and straps. The heading is printed before the
// records are examined, so an empty chapter still has its title, followed by the sentence that
// nothing was checked.
void CapitoloFlessioneTraviRinforzoRel(int s, bool cam, int fondazione, const nubrel::TInputMovra& m)
{
    const std::string suffisso = SuffissoVerifichePGA(m, s, false);
    // The FRP heading names the strengthening beside the capacity PGA only.
    const bool pga = suffisso.rfind(" - PGA", 0) == 0;
    // The strapped foundation beams' chapter stands among the foundation
    // beams' chapters, one level up from the elevation beams', and knows the
    // SLV and SLC sets only.
    const bool camFond = cam && fondazione == 1;
    // The paragraph number is still taken, at the level the chapter would have had, and the
    // function ends before a heading or a table number is used.
    if (camFond && s != 0 && s != 8) {
        vantor::IncrementaParagrafo(5);
        vantor::GeneraIndiceParagrafo();
        RigaVuota(2);
        return;
    }
    StampaTitoloParagrafoNumerato(camFond ? 5 : 6, std::string(" Verifica a Flessione Composta") +
                                                       (cam ? " CAM" : pga ? " FRP" : "") + suffisso);
    const int ls = BloccoVerifichePGA(s);
    // The strapped foundation beams have one id for both their sets; the other families choose by
    // set, with 0 for SLV, 8 for SLC and a common id for the rest.
    const int id = camFond ? 1355
                   : cam   ? (s == 0 ? 1350 : s == 8 ? 1352 : 2041)
                       : fondazione == 1 ? (s == 0 ? 1117 : s == 8 ? 1089 : 2055)
                                         : (s == 0 ? 1114 : s == 8 ? 1086 : 2040);
    const bool ok = RecordCapitoloUtilizzabili(
        m, id, ".Campate", "delle travi",
        cam ? "Nessuna trave rinforzata con nastri CAM verificata a flessione per questo stato limite: verifica non eseguita."
            : "Nessuna trave rinforzata a flessione con FRP verificata per questo stato limite: verifica non eseguita.",
        [&] {
            // Uses the same predicate as the table, with the same `ls` and `fondazione`, so a span
            // found here is one the table would accept, apart from the printed storeys and the
            // outcome filter that the table applies on top.
            return QualcheRecordVer<checkdata::TCampata>([&](const auto& c) {
                return CampataFlessioneRinforzoRel(c, cam, fondazione, ls, m);
            });
        });
    if (ok) {
        LegendaFlessioneTraviRinforzoRel(cam);
        // The table number is advanced in the argument itself, so an empty chapter leaves the
        // count untouched and the numbers in the report stay consecutive.
        TabellaFlessioneTraviRinforzoRel(ls, cam, fondazione, ++NumeroTabella, m);
    }
    RigaVuota(2);
}

} // namespace

void StampaFlessioneTraviFRP(int s, int fondazione, const nubrel::TInputMovra& m)
{
    CapitoloFlessioneTraviRinforzoRel(s, false, fondazione, m);
}

// Fixed to the elevation beams; the foundation beams have the entry below because their chapter
// stands at another level and covers fewer sets.
void StampaFlessioneTraviCAM(int s, const nubrel::TInputMovra& m)
{
    CapitoloFlessioneTraviRinforzoRel(s, true, 0, m);
}

void StampaFlessioneTraviFondazioneCAM(int s, const nubrel::TInputMovra& m)
{
    CapitoloFlessioneTraviRinforzoRel(s, true, 1, m);
}

} // namespace report
