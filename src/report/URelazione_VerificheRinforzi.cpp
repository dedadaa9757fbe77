// The bending and shear chapters of the strengthened reinforced-concrete
// columns of an assessed building, one chapter per strengthening kind (FRP
// wrap, steel jacket of angles and battens, steel straps), from the block of
// the limit-state set in the column records. The strengthened sections'
// figures (confined concrete, bars the strengthening adds) and the shear of
// the wrapped or jacketed ends are those the check run wrote.
#include "report/URelazione_VerifichePGA.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "checkdata/UPreferenzeVerifiche.h"
#include "checkdata/UStaffatureSezione.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/URelazioneProcedureComuni.h"
#include "report/URelazione_Verifiche.h"
#include "report/URelazione_Verifiche_Interno.h"

namespace report {

namespace {

using vantor::Rtf_Fs;
using vantor::Rtf_Ft;
using vantor::Rtf_P0;
using vantor::Rtf_P1;
using PFR = checkdata::TColonnaPreFleSLU;
using TGR = checkdata::TColonnaTaglioSLU;

// Prints the bending chapters of strengthened concrete columns, one per kind of strengthening.
// Three public functions pass their kind to CapitoloFlessioneRinforzoRel, which prints the title,
// takes the next table number and looks for a matching column before the legend and table are
// printed. The chapter and the table pick columns with the same test, ColonnaDelRinforzoRel, and
// read figures at byte offsets inside the column record. Rows are built in the shared cell arrays
// (TestiCelle, UnioneCelle), which have to be emptied between rows. The kind chosen here decides
// the column layout, number formats, title and row pattern.
enum class TTipoRinforzoRel { Frp, Incamiciatura, Cam };

// Reads a float at a byte offset of a raw block. The copy through memcpy avoids alignment and
// aliasing trouble that a pointer cast could bring; the caller must keep off + 4 inside the block.
float FloatRinfRel(const uint8_t* b, std::size_t off)
{
    float v;
    std::memcpy(&v, b + off, sizeof v);
    return v;
}

// Integer twin of FloatRinfRel, for entries that hold a 32-bit integer: reading such an entry as a
// float would give a meaningless number.
int32_t InteroRinfRel(const uint8_t* b, std::size_t off)
{
    int32_t v;
    std::memcpy(&v, b + off, sizeof v);
    return v;
}

// "S" of the strengthened tables: the factor in full, "-" where the check
// found no demand (kept as 100000) or produced no number.
std::string CoeffRinfRel(float s)
{
    // The limit of 10000 lies well below the 100000 marker, so the marker needs no exact float
    // comparison: 100000 prints "-", 3.2 prints as a number. NaN needs its own test because it
    // compares false with everything.
    if (std::isnan(s) || s > 10000.0f)
        return "-";
    // Adding 0.0 widens the float to double for the formatter and turns a negative zero into a
    // plain zero.
    return FormatoRel("%f", s + 0.0);
}

// A column of this chapter: concrete, not composite, its check of the set
// run, and the strengthening of the kind (FRP wrap and steel jacket: the
// model's strengthening record, material kind 0 or 1, and a confined
// section; steel straps: their record and a strengthened, confined head).
bool ColonnaDelRinforzoRel(const checkdata::TColonna& c, TTipoRinforzoRel tipo, int ls)
{
    // The material is tested first, so the Mat_CA data are read for concrete columns only.
    if (c.Mater != checkdata::MatCA || c.Mat_CA.SezComp)
        return false;
    // Two blocks are in play: whether the check ran comes from the block of the requested set,
    // while the strengthening data below come from block 0 whatever the set.
    const auto pf = c.Mat_CA.PreFle(ls);
    if (!pf.Bool(PFR::Eseguita))
        return false;
    const auto t = c.Mat_CA.Taglio(0);
    const uint8_t* d0 = c.Mat_CA.PreFle(0).data();
    // Tells whether section e is confined, from a flag stored as a float. Entries are 140 bytes
    // apart, so the head (e = 2) has its flag at 280 + 72 = 352 bytes from the start of the array.
    // The value is rounded and its low byte tested: 1.0 counts as confined, 0.4 rounds to 0 and
    // does not. NaN and infinity are refused first, since lround has no defined result for them.
    auto confinata = [&](std::size_t e) {
        const float v = FloatRinfRel(d0, PFR::ValResSezTrave + 140 * e + 72);
        return std::isfinite(v) && (std::lround(v) & 0xFF) != 0;
    };
    // Straps are judged on the head section alone. A NaN in the added steel area still lets the
    // column in, while zero or a negative value keeps it out.
    if (tipo == TTipoRinforzoRel::Cam) {
        const float rinf = FloatRinfRel(d0, PFR::ValResSezTrave + 140 * 2 + 64);
        return t.Get<int32_t>(TGR::Cam_Id) > 0 && (rinf > 0 || std::isnan(rinf)) && confinata(2);
    }
    // Straps take precedence: a column with both records never enters the FRP or jacket chapter,
    // so it cannot be listed under two kinds.
    if (t.Get<int32_t>(TGR::Frp_Id) <= 0 || t.Get<int32_t>(TGR::Cam_Id) > 0)
        return false;
    if (t.B(TGR::Frp_Mater) != (tipo == TTipoRinforzoRel::Frp ? 0 : 1))
        return false;
    // For FRP and jackets one confined section out of the three is enough, unlike the straps,
    // which need the head.
    return confinata(0) || confinata(1) || confinata(2);
}

// Explains the table headings, so its entries must follow the columns that
// TabellaFlessioneRinforzoRel sets up for the same kind. Lines that carry font or position
// switches (Rtf_Fs, Rtf_P1) go through RigaRVer.
void LegendaRinforzoRel(TTipoRinforzoRel tipo)
{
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
    RigaPVer("Esito\t\t: Esito della verifica : V = VERIFICATA;");
    RigaPVer("\t\t\t\t     : NV = NON VERIFICATA;");
    RigaPVer("");
}

// The table of one kind, opened at its first column: the header rows, the
// size of the strengthened tables.
struct TTabellaRinfRel {
    // aperta tells the row loop whether the header has been printed; chiusa makes closing a
    // one-time action.
    bool aperta = false, chiusa = false;
    // Prints two header rows: a band row with the group titles, then the column titles. w, u and
    // titoli must each hold n entries. The cells are emptied before the band row, so that no old
    // text shows there, and again at the end, ready for the first data row.
    void Apri(int n, const int* w, const int* u, const std::string* titoli, bool gen)
    {
        // The small size stays in force for the data rows too, until Chiudi sets the text font
        // again.
        vantor::StampaCharSize = 6;
        for (int c = 0; c < n; ++c)
            Colonna(c, w[c], 1, c == 0);
        vantor::Rtf_ApriTabella(true, 1, n, LarghezzeColonne, AllineamentiColonne, FlagColonne, "Times New Roman");
        SvuotaCelle(0, n - 1);
        // A 0 in u marks the last column of a merged group. In the jacket's 17 columns the zeros
        // at 8, 11, 14 and 16 give the groups 0-8, 9-11, 12-14 and 15-16.
        for (int c = 0; c < n; ++c)
            UnioneCelle[static_cast<std::size_t>(c)] = u[c] != 0;
        for (int c = 0; c < n; ++c)
            if (titoli[c] == "Nsd [daN]")
                TestiCelle[static_cast<std::size_t>(c)] = "Azioni Sollecitanti";
            else if (titoli[c] == "Nrd [daN]")
                TestiCelle[static_cast<std::size_t>(c)] = "Azioni Resistenti";
        vantor::Rtf_RigaTabella(TestiCelle, UnioneCelle, true);
        for (int c = 0; c < n; ++c)
            TestiCelle[static_cast<std::size_t>(c)] = titoli[c];
        // gen is true for FRP and jackets, whose titles contain the font switches of the epsilon
        // symbol; the straps' titles are plain text.
        if (gen)
            vantor::Rtf_RigaTabellaGen(TestiCelle, true);
        else
            vantor::Rtf_RigaTabella(TestiCelle, true);
        SvuotaCelle(0, n - 1);
        aperta = true;
    }
    // May be called repeatedly: the first call does the work. If no column opened the table, the
    // closing call is skipped but the text font is still set.
    void Chiudi()
    {
        if (chiusa)
            return;
        chiusa = true;
        if (aperta)
            vantor::Rtf_ChiudiTabella();
        ImpostaCarattereTesto();
    }
    // Covers a way out of the printing function that does not reach its own Chiudi call, such as
    // an exception; after a normal run it does nothing.
    ~TTabellaRinfRel() { Chiudi(); }
};

// Goes through the column file once and prints up to six rows per column: head, middle and foot,
// each in one or two directions. The header waits for the first column that passes the tests, so a
// run without any leaves no empty table.
void TabellaFlessioneRinforzoRel(int s, TTipoRinforzoRel tipo, int numero, const nubrel::TInputMovra& m)
{
    const auto& pref = checkdata::PreferenzeVerifiche().Slu.PilasCA;
    const bool retta = pref.EseguiFlessCompRetta;
    const bool soloTestaPiede = pref.VerifSoloTestaPiede == 1;
    // s names the limit-state set and ls the block that holds it in the record. They are not
    // interchangeable: record access takes ls, while the choice of printed values tests s.
    const int ls = BloccoVerifichePGA(s);
    const std::string eps = Rtf_Fs + "e" + Rtf_Ft;
    CartellaRecordRelazione();
    checkdata::TAperturaAutomatica apertura(checkdata::FileColonne());
    const int64_t n = checkdata::TColonna::FileSize();
    // One record is kept on the heap and overwritten by each FileRead, so the pointers into its
    // data are taken again for each column.
    auto c = std::make_unique<checkdata::TColonna>();
    TTabellaRinfRel tabella;
    // Number of columns of the chosen layout; it must agree with the n given to Apri below,
    // because the cells are emptied up to nc - 1.
    const int nc = tipo == TTipoRinforzoRel::Frp ? 20 : tipo == TTipoRinforzoRel::Incamiciatura ? 17 : 19;
    for (int64_t i = 0; i < n; ++i) {
        c->FileRead(i);
        if (!PianoStampato(c->Piano) || !ColonnaDelRinforzoRel(*c, tipo, ls))
            continue;
        const auto pf = c->Mat_CA.PreFle(ls);
        const uint8_t* d = pf.data();
        // The outcome filter of the straps' table, as the plain columns'.
        bool passato = true;
        for (std::size_t e = 0; e < 3; ++e) {
            // Entry 1 is the intermediate section. When the preference limits the check to head
            // and foot it is left out here and in the printing loop, so an unprinted section
            // cannot decide the outcome.
            if (e == 1 && soloTestaPiede)
                continue;
            // Offset 24 holds the factor S, the same value that gives V or NV in the rows. One
            // failing section makes the whole column count as failed.
            passato = passato && CoeffSoddisfatto(FloatRinfRel(d, PFR::ValResSezTrave + 140 * e + 24));
            if (retta)
                passato = passato && CoeffSoddisfatto(FloatRinfRel(d, PFR::ValResSezTraveY + 140 * e + 24));
        }
        if (tipo == TTipoRinforzoRel::Cam && !FiltroEsitoElemento(passato))
            continue;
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
        ElencoNumeriAste(c->Aste, m, aste);
        // Columns are numbered by their place in the file, counted from 1: record 0 prints as 1.
        TestiCelle[0] = FormatoRel("%d", static_cast<int>(i + 1));
        TestiCelle[1] = FormatoRel("%d", c->Filo);
        TestiCelle[2] = aste;
        TestiCelle[3] = NomePianoVer(m, c->Piano);
        TestiCelle[4] = FormatoRel("%d", c->Tipologia);
        const bool rett = c->Forma == u'R';
        // The straps' values exist for the SLV and SLC sets only.
        const bool valori = tipo != TTipoRinforzoRel::Cam || s == 0 || s == 8;
        // Fills and prints one row from the section entry that starts at byte o; y marks the row
        // of the second direction. The caller sets the position cell beforehand. Since the cells
        // are emptied after printing, the column's number, members and floor appear on its first
        // row only.
        auto riga = [&](std::size_t o, bool y) {
            auto f = [&](std::size_t k) { return FloatRinfRel(d, o + k) + 0.0; };
            const float so = FloatRinfRel(d, o + 24);
            // When the straps have no values for the set, the row still comes out with its
            // position, and the figures stay blank.
            if (valori) {
                const std::string S = CoeffRinfRel(so), E = CoeffSoddisfatto(so) ? "V" : "NV";
                if (tipo == TTipoRinforzoRel::Frp) {
                    TestiCelle[6] = FormatoRel("%f", f(36));
                    TestiCelle[7] = FormatoRel("%f", f(68));
                    TestiCelle[8] = FormatoRel("%f", f(76));
                    TestiCelle[9] = FormatoRel("%1.4f", f(80));
                    TestiCelle[10] = FormatoRel("%f", f(84));
                    TestiCelle[11] = FormatoRel("%1.4f", f(88));
                    TestiCelle[12] = InteroVer(f(0));
                    TestiCelle[13] = FormatoRel("%f", f(4) / 100.0);
                    // Moments are divided by 100 to suit the daNm headings: a stored 250000
                    // becomes 2500. Axial forces are printed undivided.
                    TestiCelle[14] = FormatoRel("%f", f(8) / 100.0);
                    TestiCelle[15] = InteroVer(f(12));
                    TestiCelle[16] = FormatoRel("%f", f(16) / 100.0);
                    TestiCelle[17] = FormatoRel("%f", f(20) / 100.0);
                    TestiCelle[18] = S;
                    TestiCelle[19] = E;
                } else if (tipo == TTipoRinforzoRel::Incamiciatura) {
                    TestiCelle[6] = FormatoRel("%f", f(36));
                    TestiCelle[7] = FormatoRel("%f", f(76));
                    TestiCelle[8] = FormatoRel("%1.4f", f(80));
                    TestiCelle[9] = InteroVer(f(0));
                    TestiCelle[10] = InteroVer(f(4) / 100.0);
                    TestiCelle[11] = InteroVer(f(8) / 100.0);
                    TestiCelle[12] = InteroVer(f(12));
                    TestiCelle[13] = InteroVer(f(16) / 100.0);
                    TestiCelle[14] = InteroVer(f(20) / 100.0);
                    TestiCelle[15] = S;
                    TestiCelle[16] = E;
                } else {
                    // The record keeps fccd in MPa: the straps' table
                    // prints it in daN/cm².
                    TestiCelle[6] = FormatoRel("%1.1f", f(36));
                    // With the factor 10, a stored 15 MPa is printed as 150.
                    TestiCelle[7] = FormatoRel("%f", f(76) * 10.0);
                    TestiCelle[8] = FormatoRel("%1.4f", f(80));
                    TestiCelle[9] = FormatoRel("%f", f(68));
                    // The load combination is stored counting from 0 and printed from 1, so a
                    // stored 0 reads as 1.
                    TestiCelle[10] = FormatoRel("%d", InteroRinfRel(d, o + 56) + 1);
                    TestiCelle[11] = InteroVer(f(0));
                    // In uniaxial bending each row has one acting moment: the first-direction row
                    // shows the XZ values and 0.0 for XY, the second the reverse. With biaxial
                    // bending both moments are printed.
                    TestiCelle[12] = retta && y ? "0.0" : InteroVer(f(4) / 100.0);
                    TestiCelle[13] = retta && !y ? "0.0" : InteroVer(f(8) / 100.0);
                    TestiCelle[14] = InteroVer(f(12));
                    TestiCelle[15] = retta && y ? "0.0" : InteroVer(f(16) / 100.0);
                    TestiCelle[16] = retta && !y ? "0.0" : InteroVer(f(20) / 100.0);
                    TestiCelle[17] = S;
                    TestiCelle[18] = E;
                }
            }
            vantor::Rtf_RigaTabella(TestiCelle, false);
            SvuotaCelle(0, nc - 1);
        };
        // Record entries: 0 the foot, 1 the governing intermediate section,
        // 2 the head; printed from the head down.
        const int ordine[3] = {2, 1, 0};
        const char* posizioni[3] = {"Testa", "Mezzeria", "Piede"};
        for (int k = 0; k < 3; ++k) {
            // Position 1 is the middle both in print order and in the record, so k can be tested
            // before it is mapped through ordine.
            if (k == 1 && soloTestaPiede)
                continue;
            const std::size_t e = static_cast<std::size_t>(ordine[k]);
            // Jackets get a second-direction row whatever the preference; FRP and straps need both
            // uniaxial checking and a section with Forma R. A jacketed column thus takes six rows,
            // or four when only head and foot are checked.
            const bool yRighe = tipo == TTipoRinforzoRel::Incamiciatura || (rett && retta);
            // The X and Y labels belong to the straps' table. In the other two the second row of a
            // pair has a blank position cell.
            const bool suffissi = tipo == TTipoRinforzoRel::Cam && rett && retta;
            TestiCelle[5] = std::string(posizioni[k]) + (suffissi ? " X" : "");
            riga(PFR::ValResSezTrave + 140 * e, false);
            if (yRighe) {
                if (suffissi)
                    TestiCelle[5] = std::string(posizioni[k]) + " Y";
                riga(PFR::ValResSezTraveY + 140 * e, true);
            }
        }
        SvuotaCelle(0, nc - 1);
    }
    tabella.Chiudi();
}

// Prints one chapter: title, then legend and table if the records can be used. The uniaxial
// preference changes the title for FRP and straps, while the jackets' title is fixed, in line with
// their two rows per position.
void CapitoloFlessioneRinforzoRel(int s, TTipoRinforzoRel tipo, const nubrel::TInputMovra& m)
{
    const bool retta = checkdata::PreferenzeVerifiche().Slu.PilasCA.EseguiFlessCompRetta;
    std::string titolo;
    int id = 0;
    switch (tipo) {
    case TTipoRinforzoRel::Frp:
        titolo = retta ? " Verifica Flessioni Composte Rette FRP" : " Verifica Flessione Composta Deviata FRP";
        id = s == 0 ? 1110 : s == 8 ? 1082 : 2023;
        break;
    case TTipoRinforzoRel::Incamiciatura:
        titolo = " Verifica Flessioni Composte Rette Incamiciature in acciaio";
        id = s == 0 ? 1092 : s == 8 ? 1096 : 2024;
        break;
    case TTipoRinforzoRel::Cam:
        titolo = retta ? " Verifica Flessioni Composte Rette CAM" : " Verifica Flessione Composta Deviata CAM";
        id = 1691;
        break;
    }
    // For straps the set's suffix is added only for sets 0 and 8, the same two for which the table
    // prints their values.
    const std::string suffisso = tipo == TTipoRinforzoRel::Cam && s != 0 && s != 8 ? "" : SuffissoVerifichePGA(m, s, false);
    StampaTitoloParagrafoNumerato(6, titolo + suffisso);
    // The number is taken before the records are examined, so a chapter that ends up without a
    // table still uses one and later tables keep their numbering.
    const int n = ++NumeroTabella;
    const int ls = BloccoVerifichePGA(s);
    const char* nome = tipo == TTipoRinforzoRel::Frp             ? "rinforzato con FRP"
                       : tipo == TTipoRinforzoRel::Incamiciatura ? "con incamiciatura in acciaio"
                                                                 : "rinforzato con CAM";
    // The callback answers whether at least one column of this kind was checked for the set, and
    // stops reading at the first one found.
    const bool ok = RecordCapitoloUtilizzabili(
        m, id, ".Colonne", "dei pilastri",
        std::string("Nessun pilastro ") + nome + " verificato per questo stato limite: verifica non eseguita.", [&] {
            CartellaRecordRelazione();
            // This opening lives inside the callback, so it has ended before the table function
            // makes its own on the same file.
            checkdata::TAperturaAutomatica a(checkdata::FileColonne());
            const int64_t nr = checkdata::TColonna::FileSize();
            auto c = std::make_unique<checkdata::TColonna>();
            for (int64_t i = 0; i < nr; ++i) {
                c->FileRead(i);
                if (ColonnaDelRinforzoRel(*c, tipo, ls))
                    return true;
            }
            return false;
        });
    if (ok) {
        LegendaRinforzoRel(tipo);
        TabellaFlessioneRinforzoRel(s, tipo, n, m);
    }
    RigaVuota(2);
}

} // namespace

// The three entry points differ only in the kind they pass on; s is the limit-state set, not the
// block index, which the chapter works out itself.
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
