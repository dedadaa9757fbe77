// The strengthening, wind and thermal chapters of the report on the example
// building, read back by our reader.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "EsempioRelazione.h"
#include "modules/neve/Calcoloazvento.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/vantor2/Consolidamento.h"
#include "report/UScriviRelazione.h"
#include "report/input/URelazione_Azioni.h"

namespace fs = std::filesystem;
using namespace report;

namespace cons_prova {

using TTabella = std::vector<std::vector<std::string>>;

// Flattened copy of a report: testi holds every paragraph in document order, titoli repeats those
// that are headings, and tabelle holds the tables apart. An index is therefore comparable only
// with another index into the same list, and where a table stands relative to the text is not
// kept.
struct TLetto {
    std::vector<std::string> titoli, testi;
    std::vector<TTabella> tabelle;
};

// Reads the file in binary so that the bytes reach the RTF reader unchanged, then sorts the blocks
// by kind. A block is a variant: what is not a paragraph is taken as a table, and std::get would
// throw if it were neither.
TLetto LeggiDocumento(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    TLetto l;
    for (const auto& b : vantor::LeggiRtf(s.str()).blocchi) {
        if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b)) {
            l.testi.push_back(p->testo);
            // A summary level above 0 marks a heading. It goes in both lists, so testi gives its
            // place in the running text and titoli its rank among the headings.
            if (p->livelloSommario > 0)
                l.titoli.push_back(p->testo);
        } else
            l.tabelle.push_back(std::get<vantor::RtfLettoTabella>(b).righe);
    }
    return l;
}

// Finds the first entry that contains s, by substring, so a heading matches whatever numbering
// precedes it. Absence is -1, which sorts before every real index: an order check needs its lowest
// term proved to be at least 0 first.
int IndiceTesto(const std::vector<std::string>& v, const std::string& s)
{
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].find(s) != std::string::npos)
            return static_cast<int>(i);
    return -1;
}

// The first table whose rows hold a cell with that text.
const TTabella* TabellaCon(const TLetto& l, const std::string& cella)
{
    // The whole cell must equal the text, unlike the substring search of IndiceTesto, so a caller
    // needs a cell that is unique to its table or comes first in it. The pointer returned refers
    // into l, which has to outlive it.
    for (const auto& t : l.tabelle)
        for (const auto& r : t)
            for (const auto& c : r)
                if (c == cella)
                    return &t;
    return nullptr;
}

// Writes a four-byte float at byte offset o of the raw record. The parameter type turns the
// integer literals of the callers into floats before the bytes are stored.
void ScriviFloat(nubrel::TRecordFrp& r, std::size_t o, float x) { r.Byte.Set<float>(o, x); }

// Fixture for the strengthening, wind, thermal and infill tests. The model starts as the plain
// example; a test that needs strengthening calls Rinforza before it writes the report. The ASSERT
// checks inside Rinforza leave only that function, not the test that called it, so conFondazione
// is still false if one of them stops it.
class Consolidamenti : public EsempioRelazione {
protected:
    // An assessment of the example with: a column jacketing type on the
    // section of the first column, a resin injection on a foundation
    // section, strap strengthening on a column, a beam and a node.
    void Rinforza()
    {
        modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Adeguamento;
        });
        vantor2::Consolidamento_Record j;
        j.Nome = "Camicia 1";
        j.Tipo = vantor2::ctAllargamentoPilastro;
        j.R[1] = 5;
        j.R[2] = 7.5f;
        // Cleared first, so the entries not listed here print from zero and not from whatever the
        // record held.
        j.B = {};
        j.B[1] = 16; j.B[2] = 20; j.B[3] = 2; j.B[4] = 3; j.B[6] = 10; j.B[7] = 8; j.B[8] = 1; j.B[9] = 1;
        j.B[10] = 5; j.B[11] = 10;
        // The value returned by Aggiungi is raised by one to get the number a section lists.
        // Section types differ: the result of EditorTipologie.Aggiungi further down is used as it
        // is.
        const int cj = modello.EditorConsolidamenti.Aggiungi(j) + 1;
        vantor2::Consolidamento_Record r;
        r.Nome = "Resina A";
        r.Tipo = vantor2::ctResineAumentoPortanza;
        r.NumMatCls = 1;
        // The second index of Doub is the stratum. Only stratum 1 is filled, so 4 and 2.5 come out
        // as "4.00" and "2.50" in the first resin row and its other values as "0.00".
        r.Doub[1][1] = 4;   // Nspt of stratum 1
        r.Doub[3][1] = 2.5; // friction angle
        const int cr = modello.EditorConsolidamenti.Aggiungi(r) + 1;
        // Sections: the first column's, and a foundation one.
        int col = 0, trave = 0;
        // Members are numbered from 1 within a storey, which leaves 0 free to mean "not found
        // yet". The tests on !col and !trave keep the first column and the first beam although the
        // loop runs to the end.
        for (int n = 1; n <= modello.GestioneAste.numElementi(1); ++n) {
            const auto a = modello.GestioneAste.getAsta1(1, n);
            if (!col && a.TipoAsta == nubrel::TTipoAsta::Pilastro)
                col = n;
            if (!trave && a.TipoAsta == nubrel::TTipoAsta::Trave)
                trave = n;
        }
        ASSERT_GT(col, 0);
        ASSERT_GT(trave, 0);
        colonna = col;
        travata = trave;
        // Jacketing belongs to the section type, not to the member, so Modifica below affects each
        // member that uses this section number.
        const int sez = modello.GestioneAste.getAsta1(1, col).Sezione;
        vantor2::TSezione s = modello.EditorTipologie.Tipologia(sez);
        // Entries count from 1 and NumConsolidamenti says how many are read. Both hold the same
        // number here, so that the report has a duplicate to drop.
        s.NumConsolidamenti = 2;
        // The list stores one byte per entry, hence the cast; a number above 255 would wrap.
        s.Consolidamenti[1] = static_cast<uint8_t>(cj);
        s.Consolidamenti[2] = static_cast<uint8_t>(cj); // listed once
        modello.EditorTipologie.Modifica(sez, s);
        // A foundation beam: another beam of storey 1 on a foundation copy of
        // its section, with the resin injection and an enlargement.
        vantor2::Consolidamento_Record en;
        en.Nome = "Allarg. F";
        en.Tipo = vantor2::ctAllargamentoSezione;
        en.NumMatCls = 1;
        en.NumMatAcc = 1;
        en.BaseSx = 20;
        en.BaseDx = 15;
        en.AltezzaAllargamento = 60;
        en.RinforzoSoloAli = 1;
        // This flag and the values around it come back in the enlargement table: 20 as "20.00" in
        // cell 1, the flag as "SI" in cell 4, the bars 4 and 16 in cells 8 and 10.
        en.BarreAllargamento = {};
        en.BarreAllargamento[1] = 4;
        en.BarreAllargamento[3] = 16;
        // Printed in words, as "Doppia fila di barre passanti" in cell 16 of the enlargement row.
        en.TipoCollegamento = 3;
        en.InterasseMaxCollegamenti = 40;
        en.Doub[2][1] = 12.5; // stirrup spacing
        const int ce = modello.EditorConsolidamenti.Aggiungi(en) + 1;
        // Excluding trave keeps the foundation beam distinct from the beam that receives the
        // straps, so the two kinds of strengthening are reported from separate members.
        int altra = 0;
        for (int n = 1; n <= modello.GestioneAste.numElementi(1) && !altra; ++n)
            if (n != trave && modello.GestioneAste.getAsta1(1, n).TipoAsta == nubrel::TTipoAsta::Trave)
                altra = n;
        ASSERT_GT(altra, 0);
        // Works on a copy that is added as a new type. Changing the original section instead would
        // turn the other beams that share it into foundation beams too.
        vantor2::TSezione f = modello.EditorTipologie.Tipologia(modello.GestioneAste.getAsta1(1, altra).Sezione);
        f.Nome = "Trave fond.";
        f.Fondazione = true;
        f.NumConsolidamenti = 2;
        f.Consolidamenti[1] = static_cast<uint8_t>(cr);
        f.Consolidamenti[2] = static_cast<uint8_t>(ce);
        const int sezF = modello.EditorTipologie.Aggiungi(f);
        // Elem is copied into a local, so the new section number reaches the model only through
        // Sostituisci. The straps below are assigned by the same copy, change and replace steps.
        nubrel::TElementoAsta ef = modello.GestioneAste.Elem(1, altra);
        ef.Asta.Sezione = static_cast<int16_t>(sezF);
        modello.GestioneAste.Sostituisci(1, altra, ef, 0, true);
        // Soil column 1 with two strata.
        vantor2::TColStrato cs;
        cs.Nome = "Col. A";
        cs.NumStrati = 2;
        cs.Strati[1].Nome = "Limo";
        cs.Strati[2].Nome = "Ghiaia";
        // Whichever branch runs, soil column 1 ends up as "Col. A" with the strata "Limo" and
        // "Ghiaia", the names that the resin table is expected to print.
        if (modello.ColonneStratigrafiche->numColonne() >= 1)
            modello.ColonneStratigrafiche->modificaColonna(1, cs);
        else
            modello.ColonneStratigrafiche->aggiungiColonna(cs);
        conFondazione = sezF != 0;
        // Strap strengthening: the column with head and foot blocks.
        nubrel::TRecordFrp pc;
        // The record is filled by byte offset with no padding: a byte at 8, a float at 9, an int32
        // at 13, a float at 17, a byte at 21. The type given to Set fixes how many bytes are
        // written, so a wrong one would spill into the next field. The values 25, 4, 3 and 2
        // return in row 7 of the strap table.
        pc.Imposta(0, 1, 6, 0, 2);
        pc.Byte.Set<uint8_t>(725, 1);
        pc.Byte.Set<uint8_t>(8, 1);
        ScriviFloat(pc, 9, 25);
        pc.Byte.Set<int32_t>(13, 4);
        ScriviFloat(pc, 17, 3);
        pc.Byte.Set<uint8_t>(21, 2);
        // The foot block repeats the head's layout 239 bytes further on: 8 and 9 become 247 and
        // 248. Its 30 differs from the head's 25 so that the test can tell the two blocks apart.
        pc.Byte.Set<uint8_t>(247, 1);
        ScriviFloat(pc, 248, 30);
        // The beam in one block with closer straps at the ends.
        nubrel::TRecordFrp pt;
        pt.Imposta(0, 1, 5, 1, 2);
        pt.Byte.Set<uint8_t>(12, 1);
        ScriviFloat(pt, 8, 24);
        // Offsets within the block are written as 713 plus a displacement. The 6 stored at 713 + 5
        // is the value expected in the last checked cell of row 6 of the beam table.
        pt.Byte.Set<uint8_t>(713, 1);
        pt.Byte.Set<int32_t>(713 + 5, 6);
        pt.Byte.Set<uint8_t>(713 + 27, 1);
        // Flag, float and int32 lie next to each other at 1062, 1063 and 1067. They print as "SI",
        // "20.00" and "3" in the differentiated spacing row.
        pt.Byte.Set<uint8_t>(1062, 1);
        ScriviFloat(pt, 1063, 20);
        pt.Byte.Set<int32_t>(1067, 3);
        // A node.
        nubrel::TRecordFrp pn;
        // For the node, the 2 at offset 8 prints as "2.0" and the 3 at offset 26 as "3"; the
        // different values show that the columns are not swapped.
        pn.Byte.Set<uint8_t>(6, 7);
        ScriviFloat(pn, 8, 2);
        pn.Byte.Set<uint8_t>(26, 3);
        pn.Byte.Set<uint8_t>(44, 1);
        // Unlike the numbers of the consolidation records, these are stored in IdFrp exactly as
        // returned.
        const int ic = modello.AggiungiFrp(pc), it = modello.AggiungiFrp(pt), in = modello.AggiungiFrp(pn);
        nubrel::TElementoAsta e = modello.GestioneAste.Elem(1, col);
        e.Asta.IdFrp = ic;
        modello.GestioneAste.Sostituisci(1, col, e, 0, true);
        e = modello.GestioneAste.Elem(1, trave);
        e.Asta.IdFrp = it;
        modello.GestioneAste.Sostituisci(1, trave, e, 0, true);
        nubrel::TNodo nd = modello.GestioneNodi.getNodo(1, 1);
        nd.IdFrp = in;
        modello.GestioneNodi.Sostituisci(1, 1, nd, 0, true);
        // Has to come last: the paragraph tree is rebuilt from the model, and entries 1408, 1409
        // and 1400 become nonzero only once the strengthening is in it.
        RipristinaAlberoParagrafi();
    }
    // Numbers within storey 1, not global ones; 0 until Rinforza has found the members.
    int colonna = 0, travata = 0;
    bool conFondazione = false;
};

// Counterpart of the tests that call Rinforza: on the plain example the tree entries are 0, and
// neither a heading nor a strap paragraph may reach the document.
TEST_F(Consolidamenti, SenzaConsolidamentiNessunCapitolo)
{
    EXPECT_EQ(NodiAlberoParagrafi[1408], 0);
    EXPECT_EQ(NodiAlberoParagrafi[1409], 0);
    ASSERT_TRUE(CreaRelazioneSuFile(cartella / "r.rtf").scritto);
    const auto l = LeggiDocumento(cartella / "r.rtf");
    EXPECT_EQ(IndiceTesto(l.titoli, "Consolidamenti"), -1);
    EXPECT_EQ(IndiceTesto(l.testi, "rinforzi CAM"), -1);
}

TEST_F(Consolidamenti, CapitoliInOrdineConIValori)
{
    Rinforza();
    ASSERT_NE(NodiAlberoParagrafi[1408], 0);
    ASSERT_NE(NodiAlberoParagrafi[1409], 0);
    EXPECT_TRUE(EsisteScrittoreParagrafo(1408) && EsisteScrittoreParagrafo(1409) && EsisteScrittoreParagrafo(1400));
    const auto esito = CreaRelazioneSuFile(cartella / "r.rtf");
    ASSERT_TRUE(esito.scritto);
    const auto l = LeggiDocumento(cartella / "r.rtf");
    const int t1408 = IndiceTesto(l.titoli, "Elenco e Caratteristiche dei Consolidamenti.");
    const int t1409 = IndiceTesto(l.titoli, "Consolidamenti in Elevazione.");
    const int tGeo = IndiceTesto(l.titoli, "Geometria");
    ASSERT_GE(t1408, 0);
    // Indices into titoli, so a difference of one means that no other heading stands between the
    // two chapters.
    EXPECT_EQ(t1409, t1408 + 1);
    EXPECT_LT(t1409, tGeo);
    // In the text: jackets, then straps of columns, beams and nodes, then the
    // foundation paragraph.
    const int a = IndiceTesto(l.testi, "Allargamenti Pilastro"), p = IndiceTesto(l.testi, "Pilastri con rinforzi CAM"),
              t = IndiceTesto(l.testi, "Travi con rinforzi CAM"), n = IndiceTesto(l.testi, "Nodi con rinforzi CAM");
    // With a proved to be at least 0, the rising chain below also proves that the other three are
    // present, since a missing one would be -1.
    ASSERT_GE(a, 0);
    EXPECT_LT(a, p);
    EXPECT_LT(p, t);
    EXPECT_LT(t, n);
    // Column jacketing: once, although the section lists it twice.
    const TTabella* g = TabellaCon(l, "Camicia 1");
    ASSERT_NE(g, nullptr);
    // Two heading rows and a single data row: a second data row would mean that the duplicate
    // entry of the section had been printed.
    ASSERT_EQ(g->size(), 3u);
    EXPECT_EQ((*g)[0], (std::vector<std::string>{"", "ARMATURA"}));
    EXPECT_EQ((*g)[2][1], "5.00");
    EXPECT_EQ((*g)[2][2], "7.50");
    EXPECT_EQ((*g)[2][5], "16");
    EXPECT_EQ((*g)[2][9], "Assente");
    EXPECT_EQ((*g)[2][10], "-");
    EXPECT_EQ((*g)[2][15], "10");
    // The column's strap table: head and foot blocks.
    const TTabella* c = TabellaCon(l, "Testa");
    ASSERT_NE(c, nullptr);
    EXPECT_NE((*c)[0][0].find("PILASTRO - Filo"), std::string::npos);
    EXPECT_EQ((*c)[2], (std::vector<std::string>{"NO", "", "SI"}));
    // Row 7 closes the head block and row 12 the foot block, with the "Piede" label between them
    // in row 8.
    EXPECT_EQ((*c)[7][0], "25");
    EXPECT_EQ((*c)[7][1], "4");
    EXPECT_EQ((*c)[7][2], "3.00");
    EXPECT_EQ((*c)[7][3], "2");
    EXPECT_EQ((*c)[8][0], "Piede");
    EXPECT_EQ((*c)[12][0], "30");
    // The beam in one block: differentiated spacing.
    const TTabella* b = TabellaCon(l, "Blocco");
    ASSERT_NE(b, nullptr);
    EXPECT_NE((*b)[0][0].find("TRAVE - Fili"), std::string::npos);
    EXPECT_EQ((*b)[2][0], "Sopra solaio");
    EXPECT_EQ((*b)[2][2], "24.00");
    // Guards the accesses to rows 6 and 9 below, which would otherwise run past the end of a
    // shorter table.
    ASSERT_GE(b->size(), 10u);
    EXPECT_EQ((*b)[6][1], "SI");
    EXPECT_EQ((*b)[6][3], "20.00");
    EXPECT_EQ((*b)[6][4], "3");
    EXPECT_EQ((*b)[6][5], "6");
    EXPECT_EQ((*b)[9][1], "Piatti");
    // The node.
    const TTabella* nd = TabellaCon(l, "Tipo Ver.");
    ASSERT_NE(nd, nullptr);
    ASSERT_EQ(nd->size(), 3u);
    EXPECT_EQ((*nd)[2][1], "NO");
    EXPECT_EQ((*nd)[2][6], "3");
    EXPECT_EQ((*nd)[2][8], "2.0");
    EXPECT_EQ((*nd)[2][13], "Cond. non fessurate");
    ASSERT_TRUE(conFondazione);
    ASSERT_NE(NodiAlberoParagrafi[1400], 0);
    {
        // Both indices come from testi, so this places the foundation paragraph after the strap
        // tables of the nodes, the last of the elevation chapter.
        EXPECT_GT(IndiceTesto(l.testi, "Consolidamenti in fondazione."), n);
        EXPECT_GE(IndiceTesto(l.testi, "Resine per Aumento Portanza"), 0);
        const TTabella* r = TabellaCon(l, "Resina A");
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(r->size(), 3u); // a row per stratum, name and column in the first only
        EXPECT_EQ((*r)[1], (std::vector<std::string>{"Resina A", "Col. A", "Limo", "4.00", "0.00", "2.50", "0.00",
                                                     "0.00", "0.00", "0.00", "0.00"}));
        EXPECT_EQ((*r)[2][0], "");
        EXPECT_EQ((*r)[2][2], "Ghiaia");
        const TTabella* a = TabellaCon(l, "Allarg. F");
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(a->size(), 3u);
        EXPECT_EQ((*a)[0], (std::vector<std::string>{"", "ARMATURA", "COLLEGAMENTI"}));
        const auto& v = (*a)[2];
        // Cell 17 is the last one read, so the exact size is settled before any cell is indexed.
        ASSERT_EQ(v.size(), 18u);
        EXPECT_EQ(v[1], "20.00");
        EXPECT_EQ(v[4], "SI");
        EXPECT_EQ(v[8], "4");
        EXPECT_EQ(v[10], "16");
        // The stirrup spacing, Doub[2][1] = 12.5 in the enlargement record.
        EXPECT_EQ(v[15], "12.50");
        EXPECT_EQ(v[16], "Doppia fila di barre passanti");
        EXPECT_EQ(v[17], "40");
    }
}

// Checks the wind functions one by one, without the model, so that a wrong pressure in the report
// can be traced either to the formula or to the writing.
TEST(AzioneVento, PressioneCalcolataAMano)
{
    // Zone 3 at 300 m (below a0 = 500 m), TR 50 years, category III, z = 10 m:
    // vb = 27 m/s, cr = 0.75 sqrt(1 - 0.2 ln(-ln 0.98)) = 1.000734,
    // qr = 0.625 · 27.01982² = 456.294 N/m², ce = 0.2² ln 100 (7 + ln 100) = 2.137751,
    // p = qr ce cp cd = 780.35 N/m² with cp 0.8, cd 1.
    neve::TParametriZonaVento z;
    ASSERT_TRUE(neve::ParametriZonaVento(3, z));
    EXPECT_DOUBLE_EQ(neve::CoeffAltitudineVento(z, 300), 1.0);
    // Above a0 the coefficient grows linearly: 1 + 0.37 · (1000 / 500 - 1) = 1.37.
    EXPECT_NEAR(neve::CoeffAltitudineVento(z, 1000), 1.37, 1e-12);
    EXPECT_NEAR(neve::CoeffRitornoVento(50), 1.000734, 1e-6);
    const double qr = neve::PressioneCineticaRiferimento(27 * neve::CoeffRitornoVento(50));
    EXPECT_NEAR(qr, 456.294, 1e-3);
    neve::TParametriEsposizione e;
    ASSERT_TRUE(neve::ParametriEsposizioneVento(3, e));
    EXPECT_NEAR(neve::CoeffEsposizioneVento(e, 10, 1), 2.137751, 1e-6);
    // Below zmin = 5 m the exposure is that of zmin.
    EXPECT_DOUBLE_EQ(neve::CoeffEsposizioneVento(e, 2, 1), neve::CoeffEsposizioneVento(e, 5, 1));
    // Numbers outside the tables are refused through the return value: there is no zone 0, and the
    // exposure categories stop at 5.
    EXPECT_FALSE(neve::ParametriZonaVento(0, z));
    EXPECT_FALSE(neve::ParametriEsposizioneVento(6, e));
}

// Uses the same site data as the hand calculation above, so the report must show its numbers
// rounded: 456.294 as 456.29 and 2.137751 as 2.138.
TEST_F(Consolidamenti, AzioneDelVentoNellaRelazione)
{
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Nomi[1] = "Vento X";
        d.Azioni.Tipi[1] = 4;
    });
    nubrel::TVento w;
    w.Zona = 3;
    w.Altitudine = 300;
    w.CategoriaEsposizione = 3;
    w.PeriodoRitorno = 50;
    w.AltezzaRiferimento = 10;
    // Pressure coefficients count from 1. One is positive and one negative, to check that the sign
    // is carried through to the table.
    w.NumPressioni = 2;
    w.cp[1] = 0.8f;
    w.cp[2] = -0.4f;
    modello.ImpostaVento(w);
    // Repeated after the wind data are set, because the tree decides whether paragraph 1850 is
    // written.
    RipristinaAlberoParagrafi();
    ASSERT_NE(NodiAlberoParagrafi[1850], 0);
    ASSERT_TRUE(CreaRelazioneSuFile(cartella / "r.rtf").scritto);
    const auto l = LeggiDocumento(cartella / "r.rtf");
    EXPECT_GE(IndiceTesto(l.titoli, "Azione del Vento."), 0);
    EXPECT_GE(IndiceTesto(l.testi, "Pressione cinetica di riferimento qr\t: 456.29 N/m²"), 0);
    EXPECT_GE(IndiceTesto(l.testi, "ce(z)\t\t: 2.138"), 0);
    const TTabella* t = TabellaCon(l, "p [daN/m²]");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->size(), 3u);
    // Divided by 10 to pass from N/m² to daN/m². The second row is half of it with the sign
    // reversed: -0.4 gives -39.02.
    EXPECT_EQ((*t)[1][2], "78.04"); // 780.35 N/m² with cp 0.8 as a single
    EXPECT_EQ((*t)[2][2], "-39.02");
}

TEST_F(Consolidamenti, CarichiTerminiciSulleAste)
{
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Stati.StatoCalcolo = 2; });
    nubrel::TElementoAsta e = modello.GestioneAste.Elem(1, 1);
    e.Asta.Termico[3] = 15; // only the XZ butterfly
    modello.GestioneAste.Sostituisci(1, 1, e, 0, true);
    corlin::TSefInput sef;
    // Room for three nodes and two members. The solver arrays are used from index 1, which is why
    // the loop below starts there.
    corlin::initZeroSefInput(3, 0, 0, 2, 0, 0, nullptr, nullptr, sef, false);
    // Global member numbers run through storey 0 first, so member n of storey 1 is glob + n.
    // Element 2 thus stands for member 1 of "Piano 1", as the expected row says.
    int glob = modello.GestioneAste.numElementi(0);
    sef.Aste[2].AstaModello = glob + 1;
    // The table does not follow the order of this record: 30, the fifth value, is printed before
    // 15, the third, and 50 closes the row.
    sef.Aste[2].Attributi = {0, 0, 15, 0, 30, 50};
    sef.Aste[1].AstaModello = glob + 2; // no thermal load: no row
    sef.PesoG = sef.PesoQ = sef.PesoW = {0, 1};
    // Every beam element of a member joins two nodes of the input.
    for (std::size_t i = 1; i < sef.Aste.size(); ++i)
        if (sef.Aste[i].AstaModello > 0 && sef.Aste[i].NodoI == 0) {
            // Reached only when NodoI is still 0, so an element that was given its own nodes keeps
            // them.
            sef.Aste[i].NodoI = 1;
            sef.Aste[i].NodoJ = 2;
        }
    // Apart, as the ends of a real member are.
    if (sef.Nodi.size() > 2 && sef.Nodi[1].X == sef.Nodi[2].X && sef.Nodi[1].Y == sef.Nodi[2].Y &&
        sef.Nodi[1].Z == sef.Nodi[2].Z)
        sef.Nodi[2].Z += 300;
    // The input is passed by address and must stay alive until the report has been written. The
    // context is set before the tree is rebuilt, and the tree before the report is created.
    ImpostaContestoRelazione(modello, &sef, (cartella / "Archivio.mvq").string(), "esempio");
    RipristinaAlberoParagrafi();
    ASSERT_NE(NodiAlberoParagrafi[250], 0);
    ASSERT_TRUE(CreaRelazioneSuFile(cartella / "r.rtf").scritto);
    const auto l = LeggiDocumento(cartella / "r.rtf");
    EXPECT_GE(IndiceTesto(l.titoli, "Carichi termici sugli elementi."), 0);
    const TTabella* t = TabellaCon(l, "h XZ [cm]");
    ASSERT_NE(t, nullptr);
    // The heading and one row: the element without thermal values adds none.
    ASSERT_EQ(t->size(), 2u);
    EXPECT_EQ((*t)[1], (std::vector<std::string>{"2", "Piano 1", "1", "0.0", "0.0", "30.0", "15.0", "50.0"}));
}

} // namespace cons_prova

namespace cons_prova {

// Returns the whole file, or an empty string if it cannot be opened, so it can also be used in a
// failure message when a log was never created.
std::string TestoFile(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The strengthening chapters read by unrtf and converted by LibreOffice.
TEST_F(Consolidamenti, LettiDaUnrtfEConvertitiDaLibreOffice)
{
    Rinforza();
    const fs::path file = cartella / "cons.rtf";
    ASSERT_TRUE(CreaRelazioneSuFile(file).scritto);
    // The external programs are optional: "command -v" returns 0 only when the shell finds the
    // tool, and the checks based on it are left out otherwise.
    if (std::system("command -v unrtf >/dev/null 2>&1") == 0) {
        const fs::path testo = cartella / "unrtf.txt";
        ASSERT_EQ(std::system(("unrtf --text '" + file.string() + "' > '" + testo.string() + "' 2>/dev/null").c_str()), 0);
        const std::string t = TestoFile(testo);
        EXPECT_NE(t.find("Camicia 1"), std::string::npos);
        // A heading that is not found gives npos, the largest value, so a missing left-hand
        // heading makes the comparison fail.
        EXPECT_LT(t.find("Allargamenti Pilastro"), t.find("Pilastri con rinforzi CAM"));
        EXPECT_LT(t.find("Nodi con rinforzi CAM"), t.find("Resine per Aumento Portanza"));
    }
    // GTEST_SKIP leaves the test at once, so this comes after the unrtf checks, which do not need
    // LibreOffice.
    if (std::system("command -v soffice >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "LibreOffice non installato";
    }
    // HOME and the profile are placed in the test's own folder, which keeps the conversion apart
    // from the user's settings and from an instance already open. After 180 s timeout ends the
    // program with a nonzero status, and the assertion below fails with the log instead of
    // hanging.
    const std::string cmd = "HOME='" + cartella.string() + "' timeout 180 soffice -env:UserInstallation=file://" +
                            (cartella / "profilo").string() + " --headless --convert-to pdf --outdir '" +
                            cartella.string() + "' '" + file.string() + "' >'" + (cartella / "lo.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << TestoFile(cartella / "lo.log");
    // The converter keeps the stem of the input name, so cons.rtf becomes cons.pdf in the output
    // folder.
    const fs::path pdf = cartella / "cons.pdf";
    ASSERT_TRUE(fs::exists(pdf)) << TestoFile(cartella / "lo.log");
    // Each PDF starts with this signature; it tells a real document from an empty or unrelated
    // file.
    EXPECT_EQ(TestoFile(pdf).substr(0, 5), "%PDF-");
    if (std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
        const std::string txt = (cartella / "cons.txt").string();
        ASSERT_EQ(std::system(("pdftotext '" + pdf.string() + "' '" + txt + "'").c_str()), 0);
        const std::string t = TestoFile(txt);
        EXPECT_NE(t.find("Travi con rinforzi CAM"), std::string::npos);
        EXPECT_NE(t.find("Allargamenti Sezione"), std::string::npos);
    }
}

} // namespace cons_prova

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"

namespace cons_prova {

// An element whose AstaModello is 0 but which has nodes is reported as an infill strut. Element 1
// belongs to a model member and element 2 is given neither member nor nodes, so only element 3 may
// appear in the table.
TEST_F(Consolidamenti, BielleDeiTamponamenti)
{
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Stati.StatoCalcolo = 2;
        d.Opzioni.BielleTamponamenti = 1;
    });
    corlin::TSefInput sef;
    corlin::initZeroSefInput(3, 1, 0, 3, 0, 0, nullptr, nullptr, sef, false);
    sef.Aste[1].AstaModello = modello.GestioneAste.numElementi(0) + 1;
    // Member 3 comes from no model member: an infill strut from node 1 to 2.
    sef.Nodi[1].X = 0;
    sef.Nodi[2].X = 300;
    // 300 across and 400 up give a length of √(300² + 400²) = 500, the "500.00" of the expected
    // row. The nodes already differ, so the shift by 300 further down does not apply and the
    // length stays as it is.
    sef.Nodi[2].Z = 400;
    sef.Aste[3].AstaModello = 0;
    sef.Aste[3].NodoI = 1;
    sef.Aste[3].NodoJ = 2;
    sef.Aste[3].Sezione = 1;
    // Area, E and G are distinct numbers, so a swapped column would show in the expected row.
    sef.Sezioni[1].Geo[0] = 1200;
    sef.Sezioni[1].E = 30000;
    sef.Sezioni[1].G = 12000;
    sef.PesoG = sef.PesoQ = sef.PesoW = {0, 1};
    // Every beam element of a member joins two nodes of the input.
    for (std::size_t i = 1; i < sef.Aste.size(); ++i)
        if (sef.Aste[i].AstaModello > 0 && sef.Aste[i].NodoI == 0) {
            sef.Aste[i].NodoI = 1;
            sef.Aste[i].NodoJ = 2;
        }
    // Apart, as the ends of a real member are.
    if (sef.Nodi.size() > 2 && sef.Nodi[1].X == sef.Nodi[2].X && sef.Nodi[1].Y == sef.Nodi[2].Y &&
        sef.Nodi[1].Z == sef.Nodi[2].Z)
        sef.Nodi[2].Z += 300;
    ImpostaContestoRelazione(modello, &sef, (cartella / "Archivio.mvq").string(), "esempio");
    RipristinaAlberoParagrafi();
    ASSERT_TRUE(CreaRelazioneSuFile(cartella / "r.rtf").scritto);
    const auto l = LeggiDocumento(cartella / "r.rtf");
    EXPECT_GT(IndiceTesto(l.titoli, "Caratteristiche delle bielle per la modellazione dei tamponamenti."),
              IndiceTesto(l.titoli, "Caratteristiche delle aste."));
    const TTabella* t = TabellaCon(l, "Nodo Fin.");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->size(), 2u);
    EXPECT_EQ((*t)[1], (std::vector<std::string>{"3", "1", "2", "1200.00", "500.00", "30000.00", "12000.00"}));
}

TEST_F(Consolidamenti, PrescrizioneDiametroTraviSoloSeTuttiINodiVerificati)
{
    // A reference to preferences shared by the whole program, so the previous value is kept and
    // put back at the end for the tests that follow.
    auto& pr = checkdata::PreferenzeVerifiche();
    const auto prima = pr.VerDiamTravi;
    pr.VerDiamTravi = true;
    // Done before any record is written, since FileApri is given no file name of its own.
    checkdata::ImpostaNomeFileTmp(NomeFileTmpRel);
    // Writes two node records. The first counts as checked and takes its Y outcome from the
    // argument; the second is marked as not checked and has good outcomes in both runs, so the two
    // reports can differ only because of the first.
    auto scrivi = [](bool esitoY) {
        checkdata::TNodoStru::FileApri(true);
        for (int i = 0; i < 2; ++i) {
            auto r = std::make_unique<checkdata::TNodoStru>();
            r->Clear();
            r->VerDiamTravi.Eseguita = i == 0;
            r->VerDiamTravi.EsitoX = r->VerDiamTravi.EsitoIncl = true;
            r->VerDiamTravi.EsitoY = esitoY || i == 1; // the second record was not checked
            r->FileWrite(i);
        }
        // The file is closed before the report is created, so that the records are complete when
        // they are read.
        checkdata::TNodoStru::FileChiudi();
    };
    const std::string riga = "Particolari prescrizioni sul diametro delle travi";
    scrivi(true);
    ASSERT_TRUE(CreaRelazioneSuFile(cartella / "r.rtf").scritto);
    // With esitoY true the one checked node passes in X, Y and inclined, and the unchecked one
    // does not hold the sentence back.
    EXPECT_GE(IndiceTesto(LeggiDocumento(cartella / "r.rtf").testi, riga), 0);
    scrivi(false);
    ASSERT_TRUE(CreaRelazioneSuFile(cartella / "r.rtf").scritto);
    // One failed direction on a checked node is enough to remove the sentence. The report
    // overwrites the earlier r.rtf, so the text searched is that of the second run.
    EXPECT_EQ(IndiceTesto(LeggiDocumento(cartella / "r.rtf").testi, riga), -1);
    pr.VerDiamTravi = prima;
}

} // namespace cons_prova
