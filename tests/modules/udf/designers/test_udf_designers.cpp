// The steel joint designers against hand references to EN 1993-1-8
// (riferimenti/): a table of resistances of bolts and welds
// (resistenze_en1993_1_8.py), a fin plate of an IPE 300 under 150 kN
// (piastra_d_anima.py), an extended end-plate splice of two IPE 300 under
// 80 kN·m and a moment of the other sign (flangia_estesa.py), a base plate
// of a HEB 200 on C25/30 (piastra_di_base.py) under an uplift and, fixed,
// under the column's moment (piastra_base_sollevamento.py); the braces'
// angles bolted to a gusset on the base plate (collegamento_controventi.py);
// the bolted cover-plate splice of two IPE 300 (coprigiunto.py); the
// flange splice of a HEB 240 on a HEB 300 (flangia_colonna.py); the
// gusset of an X of braces at a node (fazzoletto_controventi.py);
// a beam on the head of a HEB 240 column (testa_colonna.py), with a brace's
// gusset under it (testa_controvento.py);
// the concrete round the anchors (calcestruzzo_tirafondi.py) and their steel
// (tirafondi_acciaio.py); the beam's
// minor-axis shear on a fin plate and an end plate (taglio_fuori_piano.py);
// a beam butt-welded on a column's flange or web, or on a primary beam's
// web (saldatura_appoggio.py); purlins lapped over a beam and welded
// (sovrapposizione_saldata.py) or bolted (sovrapposizione_bullonata.py);
// double angle cleats of an IPE 300, plain, notched and pulled (squadrette.py);
// a seat angle under an end plate on a HEB 300's web (sedia_angolare.py);
// the cover-plate splice of a HEB 240 on a HEB 260 with packs
// (coprigiunto_imbottiture.py);
// an end plate already made checked at two steps of a seismic assessment,
// its capacity between them, its bolts over FC, and the partial factors by
// code (flangia_esistente_passi.py); a fin plate likewise
// (piastra_d_anima_esistente.py);
// the refusals
// with their Italian texts, the reports
// and the plan of a designed base plate through the DXF check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <string>
#include <tuple>

#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/vantor/CoefficientiAcciaio.h"
#include "modules/udf/designers/UDF_Resistenze.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/RtfLettura.h"
#include "support/ControlloDxf.h"

using namespace udf::progettisti;
namespace fs = std::filesystem;

namespace udf_designers {

fs::path Cartella()
{
    const fs::path p = fs::path(MOVRA_TEST_TMP) / "udf_designers";
    fs::create_directories(p);
    return p;
}

TProfiloI Ipe300() { return {"IPE 300", 300, 150, 7.1, 10.7, 15, 628.4e3}; }
TProfiloI Heb200() { return {"HEB 200", 200, 200, 9, 15, 18, 642.5e3}; }

std::vector<std::string> Paragrafi(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    const std::string rtf{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::string> r;
    for (const auto& b : vantor::LeggiRtf(rtf).blocchi) {
        if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b))
            r.push_back(p->testo);
        else if (const auto* t = std::get_if<vantor::RtfLettoTabella>(&b))
            for (const auto& riga : t->righe) {
                std::string s;
                for (const auto& c : riga)
                    s += c + "|";
                r.push_back(s);
            }
    }
    return r;
}

bool Contiene(const std::vector<std::string>& v, const std::string& t)
{
    for (const auto& s : v)
        if (s.find(t) != std::string::npos)
            return true;
    return false;
}

TEST(UdfDesigners, ResistenzeDellaTabella)
{
    const TBullone m20 = Bullone(20, "8.8");
    EXPECT_NEAR(ResistenzaTaglio(m20) / 1e3, 94.08, 5e-3);
    EXPECT_NEAR(ResistenzaTrazione(m20) / 1e3, 141.12, 5e-3);
    EXPECT_NEAR(ResistenzaPunzonamento(m20, 10, 430) / 1e3, 204.09, 5e-3);
    const auto r = Rifollamento(m20, 10, 430, 40, 0, 40, 0);
    EXPECT_NEAR(r.alfaB, 0.606, 5e-4);
    EXPECT_NEAR(r.k1, 2.5, 1e-9);
    EXPECT_NEAR(r.FbRd / 1e3, 104.2, 0.05);
    EXPECT_NEAR(ResistenzaSaldaturaUnitaria(430, 0.85), 233.7, 0.05);
    EXPECT_NEAR(ResistenzaSaldatura(5, 430, 0.85), 1168.0, 0.5);
    EXPECT_THROW(Bullone(21, "8.8"), vantor::EMovra);
    EXPECT_THROW(Bullone(20, "9.9"), vantor::EMovra);
}

TEST(UdfDesigners, DistanzeMinime)
{
    // d0 22: e1, e2 at least 26.4, p1 48.4, p2 52.8; a distance typed at
    // its least value passes.
    const struct {
        double e1, e2, p1, p2;
        int codice;
    } casi[] = {{26.4, 26.4, 48.4, 52.8, ERR_Nessuno}, {26.3, 40, 70, 0, ERR_E1}, {40, 26.3, 70, 0, ERR_E2},
                {40, 40, 48.3, 0, ERR_P1},             {40, 40, 70, 52.7, ERR_P2}, {40, 40, 0, 0, ERR_Nessuno}};
    for (const auto& c : casi)
        EXPECT_EQ(ControllaDistanze(22, c.e1, c.e2, c.p1, c.p2), c.codice) << c.e1 << " " << c.e2 << " " << c.p1;
    for (int k : {ERR_E1, ERR_E2, ERR_P1, ERR_P2, ERR_NessunBullone, ERR_NessunoSpessoreBase, ERR_ColonnaInTrazione,
                  ERR_NessunoSpessoreFlangia})
        EXPECT_FALSE(TestoErrore(k).empty()) << k;
    EXPECT_EQ(TestoErrore(ERR_NessunoSpessoreBase), "Nessuno spessore della piastra di base verifica l'unione");
}

// Double angle cleats of an IPE 300 on a web 8.6 mm thick (squadrette.py).
TEST(UdfDesigners, SquadretteDAnima)
{
    const auto rapporto = [](const TSquadrette& p, const std::string& nome) {
        const auto k = std::find_if(p.Verifiche.begin(), p.Verifiche.end(), [&](const auto& v) { return v.Nome == nome; });
        EXPECT_NE(k, p.Verifiche.end()) << nome;
        return k != p.Verifiche.end() ? k->Rapporto() : -1.0;
    };
    TDatiSquadrette d;
    d.Trave = Ipe300();
    d.tSupporto = 8.6;
    d.V = 150e3;
    const auto p = ProgettaSquadrette(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_EQ(p.Angolare.Nome, "L 70x7");
    EXPECT_EQ(p.NumBulloni, 3);
    EXPECT_DOUBLE_EQ(p.Lunghezza, 220.0);
    EXPECT_DOUBLE_EQ(p.Quota, 25.7);
    EXPECT_DOUBLE_EQ(p.g, 40);
    EXPECT_DOUBLE_EQ(p.Passo, 87.1);
    EXPECT_NEAR(rapporto(p, "Taglio dei bulloni sull'anima della trave (due piani di taglio)"), 0.349989, 5e-6);
    EXPECT_NEAR(rapporto(p, "Rifollamento dell'anima della trave"), 0.975441, 5e-6);
    EXPECT_NEAR(rapporto(p, "Flessione delle squadrette all'attacco"), 0.202855, 5e-6);
    EXPECT_NEAR(rapporto(p, "Rottura a blocco delle squadrette"), 0.483293, 5e-6);
    EXPECT_NEAR(rapporto(p, "Taglio locale dell'anima di supporto, sezione netta"), 0.285131, 5e-6);
    EXPECT_EQ(p.Governante()->Nome, "Rifollamento dell'anima della trave");
    // The support's plate torn out as a block under the two rows; where it
    // stops beside the cleats, its end strip too.
    EXPECT_NEAR(rapporto(p, "Rottura a blocco della faccia d'appoggio"), 0.289746, 5e-6);
    EXPECT_TRUE(std::none_of(p.Verifiche.begin(), p.Verifiche.end(), [](const auto& v) {
        return v.Nome == "Rottura a blocco della faccia d'appoggio verso la sua estremità";
    }));
    TDatiSquadrette fine = d;
    fine.SupportoInterrotto = true;
    const auto pf = ProgettaSquadrette(fine);
    ASSERT_TRUE(pf.Verificato()) << pf.Messaggio;
    EXPECT_EQ(pf.NumBulloni, 3);
    EXPECT_NEAR(rapporto(pf, "Rottura a blocco della faccia d'appoggio verso la sua estremità"), 0.365055, 5e-6);
    // Heavier: the web's bolts farther from the beam's end, on an L 90x9.
    d.V = 170e3;
    const auto q = ProgettaSquadrette(d);
    ASSERT_TRUE(q.Verificato()) << q.Messaggio;
    EXPECT_EQ(q.Angolare.Nome, "L 90x9");
    EXPECT_EQ(q.NumBulloni, 3);
    EXPECT_NEAR(q.Governante()->Rapporto(), 0.973586, 5e-6);
    // Beyond every angle of the list: refused with its text.
    d.V = 200e3;
    const auto nessuna = ProgettaSquadrette(d);
    EXPECT_FALSE(nessuna.Verificato());
    EXPECT_EQ(nessuna.Errore, ERR_NessunaSquadretta);
    EXPECT_EQ(nessuna.Messaggio, "Nessuna squadretta dell'elenco e nessun numero di bulloni verificano l'unione");
    // Notched at both flanges: the web's block through the notch, the web
    // alone bent at the notch's end.
    TDatiSquadrette n = d;
    n.V = 120e3, n.IntaglioSopra = 25.7, n.IntaglioSotto = 20, n.LunghezzaIntaglio = 88.7;
    const auto pn = ProgettaSquadrette(n);
    ASSERT_TRUE(pn.Verificato()) << pn.Messaggio;
    EXPECT_EQ(pn.NumBulloni, 3);
    EXPECT_NEAR(rapporto(pn, "Rottura a blocco dell'anima della trave intagliata"), 0.762377, 5e-6);
    EXPECT_NEAR(rapporto(pn, "Flessione della sezione intagliata (anima sola)"), 0.590956, 5e-6);
    // Pulled off the support: each leg a T-stub with prying.
    TDatiSquadrette t = d;
    t.V = 100e3, t.N = 60e3;
    const auto pt = ProgettaSquadrette(t);
    ASSERT_TRUE(pt.Verificato()) << pt.Messaggio;
    EXPECT_TRUE(pt.TStub.Leva);
    EXPECT_NEAR(pt.TStub.FTRd / 1e3, 38.6758, 5e-4);
    EXPECT_NEAR(rapporto(pt, "Ala della squadretta sulla faccia d'appoggio tirata (T-stub)"), 0.775679, 5e-6);
    EXPECT_NEAR(rapporto(pt, "Bulloni sulla faccia d'appoggio a taglio e trazione"), 0.289352, 5e-6);
    // An end distance below 1.2 d0, a web with no room for two bolts.
    TDatiSquadrette e = d;
    e.V = 100e3, e.e1 = 26;
    EXPECT_EQ(ProgettaSquadrette(e).Errore, ERR_E1);
    TDatiSquadrette c = d;
    c.Trave = {"IPE 140", 140, 73, 4.7, 6.9, 7, 88.3e3};
    c.V = 20e3;
    const auto pc = ProgettaSquadrette(c);
    EXPECT_EQ(pc.Errore, ERR_SpazioSquadrette);
    EXPECT_FALSE(pc.Messaggio.empty());
    // The report and the sheet; none for cleats refused.
    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneSquadrette(dir / "squadrette.rtf", n, pn));
    const auto rel = Paragrafi(dir / "squadrette.rtf");
    EXPECT_TRUE(Contiene(rel, "Unione con doppia squadretta d'anima bullonata"));
    EXPECT_TRUE(Contiene(rel, "Due squadrette L 70x7 lunghe 220 mm, a 25,7 mm dall'estradosso della trave"));
    EXPECT_TRUE(Contiene(rel, "Intagli della trave: superiore 25,7 mm, inferiore 20 mm, lunghi 88,7 mm dall'estremità"));
    EXPECT_TRUE(Contiene(rel, "UNIONE VERIFICATA"));
    const auto fogli = DisegnaSquadrette(dir / "Squadrette", n, pn);
    ASSERT_EQ(fogli.size(), 1u);
    const auto esito = controllo_dxf::Controlla(fogli[0]);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
    ASSERT_TRUE(RelazioneSquadrette(dir / "squadrette_trazione.rtf", t, pt));
    EXPECT_TRUE(Contiene(Paragrafi(dir / "squadrette_trazione.rtf"), "con effetto leva, FT,Rd = 38,68 kN"));
    EXPECT_TRUE(DisegnaSquadrette(dir / "SquadretteRifiutate", d, nessuna).empty());
}

// Two IPE 300 secondaries on an IPE 400 primary's web with a cover plate
// over their flush, notched top flanges, under 10 kNm of either sign
// (coprigiunto_squadrette.py).
TEST(UdfDesigners, CoprigiuntoSulleSquadrette)
{
    const auto rapporto = [](const TSquadrette& p, const std::string& nome) {
        const auto k = std::find_if(p.Verifiche.begin(), p.Verifiche.end(), [&](const auto& v) { return v.Nome == nome; });
        EXPECT_NE(k, p.Verifiche.end()) << nome;
        return k != p.Verifiche.end() ? k->Rapporto() : -1.0;
    };
    TDatiSquadrette d;
    d.Trave = Ipe300();
    d.tSupporto = 8.6, d.DueLati = true, d.Gioco = 8;
    d.SupportoDa = 34.5, d.SupportoA = 400 - 34.5;
    d.IntaglioSopra = 34.5, d.LunghezzaIntaglio = 85.7;
    d.V = 100e3;
    d.Coprigiunto = true, d.M = 10e6, d.Varco = 2 * (8.6 / 2 + 8 + 85.7);
    const auto p = ProgettaSquadrette(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_DOUBLE_EQ(p.Angolare.b, 70);
    EXPECT_EQ(p.NumBulloni, 3);
    const auto& c = p.Coprigiunto;
    EXPECT_DOUBLE_EQ(c.z, 144.5);
    EXPECT_NEAR(c.T / 1e3, 69.2042, 5e-4);
    EXPECT_EQ(c.Diametro, 20);
    EXPECT_EQ(c.File, 1);
    EXPECT_DOUBLE_EQ(c.Spessore, 8);
    EXPECT_DOUBLE_EQ(c.Larghezza, 150);
    EXPECT_DOUBLE_EQ(c.w, 75);
    EXPECT_DOUBLE_EQ(c.Lunghezza, 356.0);
    // The cleats pulled by the couple (their T-stub) and pushed, the worse.
    EXPECT_TRUE(p.TStub.Calcolato);
    EXPECT_NEAR(rapporto(p, "Ala della squadretta sulla faccia d'appoggio tirata (T-stub)"), 0.894670, 5e-6);
    EXPECT_NEAR(rapporto(p, "Rifollamento dell'anima della trave"), 0.992885, 5e-6);
    EXPECT_NEAR(rapporto(p, "Taglio dei bulloni del coprigiunto"), 0.367794, 5e-6);
    EXPECT_NEAR(rapporto(p, "Rifollamento del coprigiunto"), 0.414923, 5e-6);
    EXPECT_NEAR(rapporto(p, "Coprigiunto teso, sezione netta"), 0.263594, 5e-6);
    EXPECT_NEAR(rapporto(p, "Rottura a blocco del coprigiunto"), 0.320363, 5e-6);
    EXPECT_NEAR(rapporto(p, "Coprigiunto compresso nel varco (flessione per instabilità, curva c)"), 0.615168, 5e-6);
    // A gap that no plate of a shorter list bridges pushed: refused with its
    // text.
    TDatiSquadrette lungo = d;
    lungo.Varco = 900, lungo.SpessoriCoprigiunto = {8, 10};
    const auto pl = ProgettaSquadrette(lungo);
    EXPECT_FALSE(pl.Verificato());
    EXPECT_EQ(pl.Errore, ERR_NessunCoprigiuntoAli);
    EXPECT_EQ(pl.Messaggio, "Nessun coprigiunto delle ali superiori dell'elenco verifica il momento delle travi secondarie");
    EXPECT_FALSE(TestoErrore(ERR_SpazioCoprigiuntoAli).empty());
    // A moment of no size: the least plate, the cleats as without it.
    TDatiSquadrette zero = d;
    zero.M = 0;
    const auto pz = ProgettaSquadrette(zero);
    ASSERT_TRUE(pz.Verificato()) << pz.Messaggio;
    EXPECT_EQ(pz.Coprigiunto.File, 1);
    EXPECT_DOUBLE_EQ(pz.Coprigiunto.Spessore, 8);
    EXPECT_FALSE(pz.TStub.Calcolato);
    // The report and the sheet with the plate.
    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneSquadrette(dir / "squadrette_coprigiunto.rtf", d, p));
    const auto rel = Paragrafi(dir / "squadrette_coprigiunto.rtf");
    EXPECT_TRUE(Contiene(rel, "Coprigiunto 8 x 150 x 356 mm; su ciascuna ala 2 bulloni M20 classe 8.8 in 1 fila"));
    EXPECT_TRUE(Contiene(rel, "braccio z = 144,5 mm, T = M / z = 69,20 kN"));
    // The notch over the primary's flange and root as cut, not "34 mm": a
    // notch shorter than 34.5 would not clear the primary's root.
    EXPECT_TRUE(Contiene(rel, "Intagli della trave: superiore 34,5 mm, inferiore 0 mm, lunghi 85,7 mm dall'estremità"));
    EXPECT_TRUE(Contiene(rel, "UNIONE VERIFICATA"));
    const auto fogli = DisegnaSquadrette(dir / "SquadretteCoprigiunto", d, p);
    ASSERT_EQ(fogli.size(), 1u);
    const auto esito = controllo_dxf::Controlla(fogli[0]);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
}

// The lengths of the reports as the site reads them: whole where whole, else
// to the hundredth, halves away from zero, never a shorter whole number
// (misure_relazioni.py).
TEST(UdfDesigners, MisureDelleRelazioni)
{
    const std::vector<std::pair<double, std::string>> casi{
        {34.5, "34,5"},   {35, "35"},         {34.04, "34,04"},         {0.5, "0,5"},      {25.7, "25,7"},
        {85.7, "85,7"},   {1.2 * 22, "26,4"}, {2.2 * 22, "48,4"},       {0.125, "0,13"},   {34.996, "35"},
        {34.004, "34"},   {200.0 / 3, "66,67"}, {123456.5, "123456,5"}, {2e6, "2000000"}, {0, "0"},
        {-0.001, "0"},    {-12.5, "-12,5"},   {356.0000000001, "356"},
    };
    for (const auto& [v, atteso] : casi)
        EXPECT_EQ(Mm(v), atteso) << v;
    // The sheets' figures, with the decimal point of their other figures.
    EXPECT_EQ(MmFoglio(34.5), "34.5");
    EXPECT_EQ(MmFoglio(300 - 2 * 10.7), "278.6");
    EXPECT_EQ(MmFoglio(356), "356");
}

// A fin plate whose lengths are all whole prints them as before: the same
// figures in whole millimetres, no decimals added.
TEST(UdfDesigners, MisureIntereDellaRelazione)
{
    TDatiPiastraAnima d;
    d.Trave = Ipe300();
    d.V = 150e3;
    const auto p = ProgettaPiastraAnima(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazionePiastraAnima(dir / "piastra_anima_intera.rtf", d, p));
    const auto rel = Paragrafi(dir / "piastra_anima_intera.rtf");
    EXPECT_TRUE(Contiene(rel, "piastra 90 x 220 mm"));
    EXPECT_TRUE(Contiene(rel, "e1 = 40, p1 = 70, e2 = 40 mm, distanza della trave dall'appoggio 10 mm"));
    // At the least end and edge distances, 1.2 d0: "26", as whole units
    // printed them, would read as below the minimum.
    TDatiPiastraAnima m = d;
    m.e1 = m.e2 = 1.2 * 22;
    m.V = 100e3;
    const auto pm = ProgettaPiastraAnima(m);
    ASSERT_TRUE(pm.Verificato()) << pm.Messaggio;
    ASSERT_TRUE(RelazionePiastraAnima(dir / "piastra_anima_minima.rtf", m, pm));
    const auto min = Paragrafi(dir / "piastra_anima_minima.rtf");
    EXPECT_TRUE(Contiene(min, "e1 = 26,4, p1 = 70, e2 = 26,4 mm")) << min[3];
}

TEST(UdfDesigners, PiastraDAnima)
{
    TDatiPiastraAnima d;
    d.Trave = Ipe300();
    d.V = 150e3;
    const auto p = ProgettaPiastraAnima(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_EQ(p.NumBulloni, 3);
    EXPECT_DOUBLE_EQ(p.Altezza, 220.0);
    EXPECT_DOUBLE_EQ(p.Larghezza, 90.0);
    const double attesi[] = {0.7789, 0.7030, 0.8826, 0.4509, 0.4904, 0.4934};
    ASSERT_EQ(p.Verifiche.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(p.Verifiche[i].Rapporto(), attesi[i], 5e-4) << p.Verifiche[i].Nome;
    EXPECT_EQ(p.Governante()->Nome, "Rifollamento dell'anima della trave");

    // Two bolts fail in shear (1.3901): more load than three can take
    // leaves the joint not designed, with its code and text.
    d.V = 400e3;
    const auto q = ProgettaPiastraAnima(d);
    EXPECT_FALSE(q.Verificato());
    EXPECT_EQ(q.Errore, ERR_NessunBullone);
    EXPECT_EQ(q.Messaggio, "Nessun numero di bulloni verifica l'unione");
    // An IPE 240 takes two bolts only (190.4 between its root radii): they
    // fail in shear, 1.3901, and the joint is not designed.
    TDatiPiastraAnima d240 = d;
    d240.Trave = {"IPE 240", 240, 120, 6.2, 9.8, 15, 366.6e3};
    d240.V = 150e3;
    const auto p240 = ProgettaPiastraAnima(d240);
    EXPECT_EQ(p240.Errore, ERR_NessunBullone);
    EXPECT_EQ(p240.NumBulloni, 2);
    ASSERT_FALSE(p240.Verifiche.empty());
    EXPECT_NEAR(p240.Verifiche[0].Rapporto(), 1.3901, 5e-4);
    EXPECT_FALSE(p240.Verificato());
    // An axial force of either sign: the plate also as a strut from the
    // welds to the bolts, 100 apart with the beam's end 60 clear
    // (riferimenti/unione_trave_colonna.py): chi 0.6633.
    {
        TDatiPiastraAnima c = d;
        c.V = 80e3, c.N = -30e3, c.Gioco = 60;
        const auto pc = ProgettaPiastraAnima(c);
        ASSERT_TRUE(pc.Verificato()) << pc.Messaggio;
        EXPECT_EQ(pc.NumBulloni, 3);
        ASSERT_EQ(pc.Verifiche.size(), 8u);
        EXPECT_EQ(pc.Verifiche[6].Nome, "Instabilità della piastra compressa");
        EXPECT_NEAR(pc.Verifiche[6].Resistenza, 382194.9, 0.5);
    }
    // An end distance below 1.2 d0 is an error, never a reduced resistance.
    d.V = 150e3;
    d.e1 = 25;
    const auto e = ProgettaPiastraAnima(d);
    EXPECT_EQ(e.Errore, ERR_E1);
    EXPECT_TRUE(e.Verifiche.empty());
    EXPECT_FALSE(e.Verificato());
}

// Connecting ribs of an IPE 300 (riferimenti/nervatura_collegamento.py):
// one on a HEB 200's web; one, then two, on an IPE 450 primary's web with
// the secondary notched clear of its flanges; each checked against the
// script's ratios, its report, its sheet and its parts.
TEST(UdfDesigners, NervaturaDiCollegamento)
{
    struct TCaso {
        const char* nome;
        double V, N, tS, VOpp;
        bool doppia, innesto;
        double quota;
        std::vector<double> rapporti;
    };
    const std::vector<TCaso> casi{
        {"anima", 150e3, 0, 9.0, 0, false, false, 40.0,
         {0.7789, 0.7030, 0.8826, 0.4509, 0.4904, 0.2367, 0.6279, 0.2505, 0.4934}},
        {"innesto", 120e3, -40e3, 9.4, 60e3, false, true, 44.95,
         {0.7331, 0.6617, 0.8600, 0.3607, 0.3923, 0.1942, 0.0839, 0.0773, 0.5023, 0.6680, 0.2948, 0.4406, 0.4598}},
        {"doppia", 160e3, 0, 9.4, 0, true, true, 44.95,
         {0.4154, 0.3749, 0.9415, 0.2405, 0.2616, 0.1262, 0.3349, 0.8906, 0.1279, 0.5874, 0.2632}},
    };
    const fs::path dir = Cartella();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TDatiNervatura d;
        d.Trave = Ipe300();
        d.V = c.V, d.N = c.N, d.tSupporto = c.tS, d.VOpposto = c.VOpp, d.Doppia = c.doppia;
        if (c.innesto) {
            // On an IPE 450's web, tops level: notched 35.6 deep, the rib
            // between the notch and the secondary's lower root.
            d.IntaglioSopra = 35.6;
            d.Da = 35.6, d.A = 274.3;
        }
        const auto p = ProgettaNervatura(d);
        ASSERT_TRUE(p.Verificato()) << p.Messaggio;
        EXPECT_EQ(p.NumBulloni, 3);
        EXPECT_DOUBLE_EQ(p.Altezza, 220.0);
        EXPECT_DOUBLE_EQ(p.Larghezza, 90.0);
        EXPECT_NEAR(p.Quota, c.quota, 1e-9);
        EXPECT_NEAR(p.Snellezza, 34.641, 5e-4);
        ASSERT_EQ(p.Verifiche.size(), c.rapporti.size());
        for (std::size_t i = 0; i < c.rapporti.size(); ++i)
            EXPECT_NEAR(p.Verifiche[i].Rapporto(), c.rapporti[i], 5e-4) << p.Verifiche[i].Nome;
        // Its parts: the rib (two of a double one), the bolts through the
        // plies, the fillets along each rib's two sides.
        ASSERT_EQ(p.Parti.Piastre.size(), 1u);
        EXPECT_EQ(p.Parti.Piastre[0].Numero, c.doppia ? 2 : 1);
        ASSERT_EQ(p.Parti.Bulloni.size(), 1u);
        EXPECT_EQ(p.Parti.Bulloni[0].Numero, 3);
        EXPECT_NEAR(p.Parti.Bulloni[0].Serraggio, (c.doppia ? 20 : 10) + 7.1, 1e-9);
        ASSERT_EQ(p.Parti.Saldature.size(), 1u);
        EXPECT_NEAR(p.Parti.Saldature[0].Lunghezza, (c.doppia ? 4 : 2) * 220.0, 1e-9);
        const fs::path rtf = dir / (std::string("nervatura_") + c.nome + ".rtf");
        ASSERT_TRUE(RelazioneNervatura(rtf, d, p));
        const auto rel = Paragrafi(rtf);
        EXPECT_TRUE(Contiene(rel, c.doppia ? "Unione con doppia nervatura di collegamento bullonata"
                                           : "Unione con nervatura di collegamento bullonata"));
        EXPECT_TRUE(Contiene(rel, "nervatura 90 x 220 mm"));
        EXPECT_TRUE(Contiene(rel, "UNIONE VERIFICATA"));
        const auto fogli = DisegnaNervatura(dir / (std::string("Nervatura_") + c.nome), d, p);
        ASSERT_EQ(fogli.size(), 1u);
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
    // 400 kN on the HEB 200's web: the three bolts the web takes fail in
    // shear (2.0771): not designed, with its code and text, no parts, no sheet.
    TDatiNervatura d;
    d.Trave = Ipe300();
    d.V = 400e3, d.tSupporto = 9.0;
    const auto q = ProgettaNervatura(d);
    EXPECT_FALSE(q.Verificato());
    EXPECT_EQ(q.Errore, ERR_NessunBullone);
    EXPECT_EQ(q.Messaggio, "Nessun numero di bulloni verifica l'unione");
    ASSERT_FALSE(q.Verifiche.empty());
    EXPECT_NEAR(q.Verifiche[0].Rapporto(), 2.0771, 5e-4);
    EXPECT_TRUE(q.Parti.Piastre.empty());
    EXPECT_TRUE(DisegnaNervatura(dir / "NervaturaRifiutata", d, q).empty());
    // An edge distance below 1.2 d0 is an error, never a reduced resistance.
    d.V = 150e3, d.e2 = 25;
    EXPECT_EQ(ProgettaNervatura(d).Errore, ERR_E2);
    // A band narrower than two bolts take.
    d.e2 = 40, d.Da = 100, d.A = 240;
    EXPECT_EQ(ProgettaNervatura(d).Errore, ERR_SpazioInsufficiente);
}

// The socket that tightens a rib's bolts (riferimenti/nervatura_chiave.py):
// its radius 20.975 mm for M20, 32.325 for M30; beside the support's face
// it clears the rib's fillets. M30 with e2 40 at the face (Gioco 0): 40 mm
// of room against 40.8103 with 6 mm fillets (refused by name), 39.3961
// with 5 mm (designed); the default M20 rib 50 against 28.0461.
TEST(UdfDesigners, NervaturaSpazioPerLaChiave)
{
    EXPECT_NEAR(DiametroBussola(Bullone(20, "8.8")) / 2, 20.975, 1e-9);
    EXPECT_NEAR(DiametroBussola(Bullone(30, "8.8")) / 2, 32.325, 1e-9);
    const struct {
        int diametro;
        double e2, gioco, a, stanza;
        bool posto;
    } casi[] = {{30, 40, 0, 6, 40.8103, false}, {30, 40, 0, 5, 39.3961, true}, {20, 40, 10, 5, 28.0461, true}};
    for (const auto& k : casi) {
        TDatiNervatura d;
        d.Trave = Ipe300();
        d.V = 40e3, d.tSupporto = 9.0;
        d.Diametro = k.diametro, d.e1 = 50, d.p1 = 80, d.e2 = k.e2, d.Gioco = k.gioco, d.a = k.a;
        const auto b = Bullone(k.diametro, "8.8");
        EXPECT_NEAR(std::sqrt(2.0) * k.a + DiametroBussola(b) / 2, k.stanza, 5e-5);
        const auto p = ProgettaNervatura(d);
        if (k.posto) {
            EXPECT_NE(p.Errore, ERR_SpazioChiaveNervatura) << k.diametro << " " << k.a;
            EXPECT_TRUE(p.Verificato()) << k.diametro << " " << k.a << ": " << p.Messaggio;
        } else {
            EXPECT_FALSE(p.Verificato());
            EXPECT_EQ(p.Errore, ERR_SpazioChiaveNervatura);
            EXPECT_EQ(p.Messaggio, "Nervatura: i bulloni sono troppo vicini alla faccia d'appoggio e alle saldature "
                                   "della nervatura per la chiave a bussola che li serra: allontanarli dalla faccia "
                                   "(gioco o distanza dal bordo maggiori) o ridurre il diametro");
            EXPECT_TRUE(p.Verifiche.empty());
            EXPECT_TRUE(p.Parti.Piastre.empty());
        }
    }
}

// A rib on a column's web (riferimenti/nervatura_chiave.py): bolts that
// stand out of the flanges' tips by the socket's radius take no check along
// their axis. On a HEB 200's web (outstand 95.5, 170 between the flanges)
// the default M20 rib's bolts stand 50 from the web against 116.475 past
// the tips: between the flanges, where the snug-tight bolt fits along its
// axis (designed); with the beam's end 80 clear (bolts at 120) designed,
// preloaded too; beside a 29 mm outstand 50 against 49.975: designed; off a
// column's web (outstand 0) as before; a negative outstand, or a column's
// web without its depth, is bad data.
TEST(UdfDesigners, NervaturaSullAnimaDellaColonnaOltreLeAli)
{
    const struct {
        double sporgenza, luce, gioco, stanza;
        bool precaricati;
        int errore;
    } casi[] = {{95.5, 170, 10, 116.475, false, ERR_Nessuno},  {95.5, 170, 80, 116.475, false, ERR_Nessuno},
                {95.5, 170, 80, 116.475, true, ERR_Nessuno},   {29, 170, 10, 49.975, false, ERR_Nessuno},
                {0, 0, 10, 0, false, ERR_Nessuno},             {-1, 170, 10, 0, false, ERR_DatiNonValidi},
                {95.5, 0, 10, 0, false, ERR_DatiNonValidi},    {95.5, -1, 10, 0, false, ERR_DatiNonValidi}};
    for (const auto& k : casi) {
        if (k.stanza > 0)
            EXPECT_NEAR(k.sporgenza + DiametroBussola(Bullone(20, "8.8")) / 2, k.stanza, 1e-9);
        TDatiNervatura d;
        d.Trave = Ipe300();
        d.V = 40e3, d.tSupporto = 9.0;
        d.SporgenzaAli = k.sporgenza, d.LuceFraLeAli = k.luce, d.Gioco = k.gioco, d.Precaricati = k.precaricati;
        const auto p = ProgettaNervatura(d);
        EXPECT_EQ(p.Errore, k.errore) << k.sporgenza << " " << k.gioco << ": " << p.Messaggio;
        EXPECT_EQ(p.Verificato(), k.errore == ERR_Nessuno) << k.sporgenza << " " << k.gioco;
        if (k.errore == ERR_Nessuno) {
            EXPECT_NEAR(p.Larghezza, k.gioco + 2 * 40, 1e-9);
        } else {
            EXPECT_TRUE(p.Verifiche.empty());
            EXPECT_TRUE(p.Parti.Piastre.empty());
        }
    }
}

// Bolts between a column's flanges, mounted and tightened along their axis
// (riferimenti/nervatura_chiave.py): an IPE 300 on a rib 10 thick, its
// bolts 50 from the web, on the webs of a HEB 200, a HEA 300 and an IPE
// 300. The room from the plies to the flange's inner face: 81.45 / 127.45 /
// 135.75 on the nut's side (the beam's web), 71.45 / 117.45 / 125.75 on
// the head's (the rib). Needed on the nut's side, snug-tight by a ring
// spanner: M16 41.4, M20 49.4, M24 56.4; preloaded by a socket and its
// drive: 97.9, 104.9, 138.9; on the head's side the bolt and its head 55,
// 62.5, 70. Snug-tight bolts fit on every column; preloaded ones on the
// HEA 300 and the IPE 300 up to M20, on none at M24: refused by name,
// nothing designed, the room and the need in the message.
TEST(UdfDesigners, NervaturaFraLeAliDellaColonnaLungoLAsse)
{
    const struct {
        int diametro;
        bool precaricati;
        double dado, testa;
    } bulloni[] = {{16, false, 41.4, 55}, {16, true, 97.9, 55},  {20, false, 49.4, 62.5},
                   {20, true, 104.9, 62.5}, {24, false, 56.4, 70}, {24, true, 138.9, 70}};
    const struct {
        const char* nome;
        double h, b, tw, tf, latoDado, latoTesta;
    } colonne[] = {{"HEB 200", 200, 200, 9, 15, 81.45, 71.45},
                   {"HEA 300", 290, 300, 8.5, 14, 127.45, 117.45},
                   {"IPE 300", 300, 150, 7.1, 10.7, 135.75, 125.75}};
    for (const auto& bu : bulloni) {
        const auto g = IngombroAssialeBullone(bu.diametro, 17.1, bu.precaricati);
        EXPECT_NEAR(g.Dado, bu.dado, 1e-9) << bu.diametro << " " << bu.precaricati;
        EXPECT_NEAR(g.Testa, bu.testa, 1e-9) << bu.diametro;
        for (const auto& c : colonne) {
            EXPECT_NEAR((c.h - 2 * c.tf) / 2 - 7.1 / 2, c.latoDado, 1e-9) << c.nome;
            EXPECT_NEAR((c.h - 2 * c.tf) / 2 - 7.1 / 2 - 10, c.latoTesta, 1e-9) << c.nome;
            TDatiNervatura d;
            d.Trave = Ipe300();
            d.V = 40e3, d.tSupporto = c.tw;
            d.Diametro = bu.diametro, d.Precaricati = bu.precaricati;
            d.SporgenzaAli = (c.b - c.tw) / 2, d.LuceFraLeAli = c.h - 2 * c.tf;
            const auto p = ProgettaNervatura(d);
            const bool entra = bu.dado <= c.latoDado && bu.testa <= c.latoTesta;
            EXPECT_EQ(entra, !bu.precaricati || (bu.diametro < 24 && std::string(c.nome) != "HEB 200")) << c.nome;
            const std::string caso = std::string(c.nome) + " M" + std::to_string(bu.diametro) +
                                     (bu.precaricati ? " precaricato" : "") + ": " + p.Messaggio;
            if (entra) {
                EXPECT_TRUE(p.Verificato()) << caso;
                EXPECT_EQ(p.Parti.Piastre.size(), 1u) << caso;
            } else {
                EXPECT_EQ(p.Errore, ERR_SpazioChiaveAliColonna) << caso;
                EXPECT_TRUE(p.Verifiche.empty()) << caso;
                EXPECT_TRUE(p.Parti.Piastre.empty()) << caso;
                EXPECT_NE(p.Messaggio.find("ne servono"), std::string::npos) << caso;
            }
        }
    }
    // The message, a preloaded M20 on the HEB 200.
    TDatiNervatura d;
    d.Trave = Ipe300();
    d.V = 40e3, d.tSupporto = 9.0, d.Precaricati = true;
    d.SporgenzaAli = 95.5, d.LuceFraLeAli = 170;
    EXPECT_EQ(ProgettaNervatura(d).Messaggio,
              "Nervatura sull'anima della colonna: i bulloni restano fra le ali della colonna, dove lo spazio lungo il "
              "loro asse non basta a montarli e serrarli: dal lato del dado restano 81,45 mm fino all'ala, ne "
              "servono 104,9 (rondella, dado, gambo sporgente, bussola e testa della chiave); oltre le ali i bulloni "
              "vanno ad almeno 116,48 mm dall'anima (ora 50)");
    // A head's side too narrow for the bolt to enter: the nut's side 5 mm
    // wider than a snug-tight M20 needs (49.4), the head's 10 mm narrower.
    d.Precaricati = false, d.LuceFraLeAli = 2 * (49.4 + 5 + 7.1 / 2);
    EXPECT_NEAR(d.LuceFraLeAli / 2 - 7.1 / 2 - 10, 44.4, 1e-9);
    EXPECT_EQ(ProgettaNervatura(d).Messaggio,
              "Nervatura sull'anima della colonna: i bulloni restano fra le ali della colonna, dove lo spazio lungo il "
              "loro asse non basta a montarli e serrarli: dal lato della testa restano 44,4 mm fino all'ala, il "
              "bullone lungo 50 mm con la sua testa ne chiede 62,5 per entrare; oltre le ali i bulloni vanno ad "
              "almeno 116,48 mm dall'anima (ora 50)");
    // Outside the tables: no figures, refused.
    EXPECT_FALSE(std::isfinite(IngombroAssialeBullone(18, 17.1, true).Dado));
    EXPECT_FALSE(std::isfinite(IngombroAssialeBullone(10, 17.1, false).Dado));
    EXPECT_FALSE(std::isfinite(IngombroAssialeBullone(20, 0, false).Dado));
    d.Diametro = 18, d.Precaricati = true, d.LuceFraLeAli = 300;
    EXPECT_EQ(ProgettaNervatura(d).Errore, ERR_SpazioChiaveAliColonna);
}

TEST(UdfDesigners, FlangiaEstesa)
{
    TDatiFlangia d;
    d.Trave = Ipe300();
    d.M = 80e6;
    d.V = 100e3;
    const auto p = ProgettaFlangia(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_DOUBLE_EQ(p.Spessore, 15);
    EXPECT_NEAR(p.Fr1 / 1e3, 133.1, 0.05);
    EXPECT_NEAR(p.Fr2 / 1e3, 198.9, 0.05);
    EXPECT_NEAR(p.MRd / 1e6, 93.05, 5e-3);
    ASSERT_EQ(p.Verifiche.size(), 3u);
    EXPECT_NEAR(p.Verifiche[0].Rapporto(), 0.8597, 5e-4);
    EXPECT_NEAR(p.Verifiche[1].Rapporto(), 0.5315, 5e-4);
    EXPECT_NEAR(p.Verifiche[2].Rapporto(), 0.3773, 5e-4);
    // 12 mm would give 69.44 kN·m: below 80.
    d.Spessori = {12};
    const auto q = ProgettaFlangia(d);
    EXPECT_EQ(q.Errore, ERR_NessunoSpessoreFlangia);
    EXPECT_NEAR(q.MRd / 1e6, 69.44, 5e-3);
    EXPECT_FALSE(q.Verificato());
}

// An IPE 300's extended end plate on a column's flange
// (flangia_ala_colonna.py): the column's flange in bending, web in
// tension, compression and shear bound the rows the beam-to-beam plate
// would give; a column too narrow for its bolts is refused.
// An IPE 300's extended end plate on a HEB 300's web, the column pressed
// by 800 kN: the web bent out of its plane by yield lines
// (flangia_anima_colonna.py).
TEST(UdfDesigners, FlangiaSullAnimaDellaColonna)
{
    const TProfiloI Heb300{"HEB 300", 300, 300, 11, 19, 27, 1869e3};
    TDatiFlangia d;
    d.Trave = Ipe300();
    d.Colonna = Heb300;
    d.SullAnima = true;
    d.ForzeColonna[0].N = -800e3;
    d.M = 50e6, d.V = 100e3;
    const auto p = ProgettaFlangia(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_DOUBLE_EQ(p.Spessore, 12);
    EXPECT_DOUBLE_EQ(p.LuceAnima, 262);
    EXPECT_NEAR(p.SigmaColonna, 53.6633, 5e-4);
    EXPECT_NEAR(p.kSigmaAnima, 0.961921, 5e-6);
    EXPECT_NEAR(p.VentaglioAnima / 1e3, 95.767, 5e-3);
    EXPECT_NEAR(p.Fr1Colonna / 1e3, 181.823, 5e-3);
    EXPECT_NEAR(p.Fr2Colonna / 1e3, 181.823, 5e-3);
    EXPECT_NEAR(p.GruppoColonna / 1e3, 221.591, 5e-3);
    EXPECT_NEAR(p.FcColonna / 1e3, 214.623, 5e-3);
    EXPECT_NEAR(p.Fr1 / 1e3, 85.168, 5e-3);
    EXPECT_NEAR(p.Fr2 / 1e3, 129.455, 5e-3);
    EXPECT_NEAR(p.MRd / 1e6, 60.082, 5e-4);
    // No panel in shear, no stiffeners on a web; the shear row bears on it.
    ASSERT_EQ(p.Verifiche.size(), 4u);
    EXPECT_EQ(p.Verifiche[3].Nome, "Rifollamento dell'anima della colonna");
    EXPECT_NEAR(p.Verifiche[3].Rapporto(), 0.264271, 5e-6);
    EXPECT_DOUBLE_EQ(p.VwpRd, 0);
    EXPECT_DOUBLE_EQ(p.tIrrigidimenti, 0);
    EXPECT_DOUBLE_EQ(p.tPiattoAnima, 0);
    // The report states the model; the sheet passes the check.
    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneFlangia(dir / "flangia_anima.rtf", d, p));
    const auto rel = Paragrafi(dir / "flangia_anima.rtf");
    EXPECT_TRUE(Contiene(rel, "Giunto trave-colonna con flangia estesa sull'anima della colonna"));
    EXPECT_TRUE(Contiene(rel, "anima incastrata lungo le ali, luce L = 262,0 mm"));
    EXPECT_TRUE(Contiene(rel, "k = 1 − (σ / fy)² = 0,962; fila esterna 181,82 kN, fila interna 181,82 kN, le due file "
                              "insieme 221,59 kN, sotto l'ala compressa 214,62 kN"));
    EXPECT_TRUE(Contiene(rel, "UNIONE VERIFICATA"));
    const auto fogli = DisegnaFlangia(dir / "FlangiaAnimaColonna", d, p);
    ASSERT_EQ(fogli.size(), 1u);
    const auto esito = controllo_dxf::Controlla(fogli[0]);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
    // 80 kN m: the bare web gives 70.55 kN m at the thickest plate; a
    // stiffener behind the web at each beam flange (costole_anima_colonna.py),
    // 140 x 12, snipped 27, fillets 5, 410.08 kN each, takes the rows' group
    // and the compressed flange's push: 15 mm, 88.889 kN m.
    d.M = 80e6;
    TDatiFlangia nudo = d;
    nudo.Rinforzi = false;
    EXPECT_EQ(ProgettaFlangia(nudo).Errore, ERR_NessunoSpessoreFlangia);
    const auto q = ProgettaFlangia(d);
    ASSERT_TRUE(q.Verificato()) << q.Messaggio;
    EXPECT_DOUBLE_EQ(q.Spessore, 15);
    EXPECT_DOUBLE_EQ(q.bIrrigidimenti, 140);
    EXPECT_DOUBLE_EQ(q.tIrrigidimenti, 12);
    EXPECT_DOUBLE_EQ(q.SmussoIrrigidimenti, 27);
    EXPECT_DOUBLE_EQ(q.aIrrigidimenti, 5);
    EXPECT_NEAR(q.FtIrrigidimenti / 1e3, 410.084, 5e-3);
    EXPECT_NEAR(q.Fr1 / 1e3, 133.075, 5e-3);
    EXPECT_NEAR(q.Fr2 / 1e3, 181.823, 5e-3);
    EXPECT_NEAR(q.MRd / 1e6, 88.889, 5e-4);
    // At 65 kN m the bare web's 12 mm gives 60.082, the stiffened 69.443.
    TDatiFlangia q12 = d;
    q12.Spessori = {12};
    q12.M = 65e6;
    const auto p12 = ProgettaFlangia(q12);
    ASSERT_TRUE(p12.Verificato()) << p12.Messaggio;
    EXPECT_NEAR(p12.MRd / 1e6, 69.443, 5e-4);
    EXPECT_DOUBLE_EQ(p12.tIrrigidimenti, 12);
    ASSERT_TRUE(RelazioneFlangia(dir / "flangia_anima_costole.rtf", d, q));
    EXPECT_TRUE(Contiene(Paragrafi(dir / "flangia_anima_costole.rtf"),
                         "Costole sul retro dell'anima: un piatto 140 x 12 mm a ciascuna ala della trave"));
    for (const auto& f : DisegnaFlangia(dir / "FlangiaAnimaCostole", d, q)) {
        const auto e = controllo_dxf::Controlla(f);
        if (!e.saltato) {
            EXPECT_TRUE(e.ok) << e.log;
        }
    }
    TDatiFlangia t30 = d;
    t30.Spessori = {30};
    t30.M = 0;
    EXPECT_NEAR(ProgettaFlangia(t30).MRd / 1e6, 70.549, 5e-4);
    // A column that ends at the node: the web's free edge by each patch,
    // half fans; 40 kN m takes 20 mm, 50 kN m no plate.
    TDatiFlangia fine = d;
    fine.ColonnaInterrotta = true, fine.M = 40e6;
    const auto pf = ProgettaFlangia(fine);
    ASSERT_TRUE(pf.Verificato()) << pf.Messaggio;
    EXPECT_DOUBLE_EQ(pf.Spessore, 20);
    EXPECT_NEAR(pf.Fr1Colonna / 1e3, 95.767, 5e-3);
    EXPECT_NEAR(pf.GruppoColonna / 1e3, 137.903, 5e-3);
    EXPECT_NEAR(pf.FcColonna / 1e3, 130.085, 5e-3);
    EXPECT_NEAR(pf.MRd / 1e6, 40.420, 5e-4);
    fine.M = 50e6;
    fine.Rinforzi = false;
    EXPECT_EQ(ProgettaFlangia(fine).Errore, ERR_NessunoSpessoreFlangia);
    // On a HEB 200's web the 150 plate finds no room between the roots (134).
    d.M = 50e6;
    d.Colonna = Heb200();
    const auto r = ProgettaFlangia(d);
    EXPECT_EQ(r.Errore, ERR_FlangiaFraLeAli);
    EXPECT_EQ(r.Messaggio, "La flangia non trova posto sull'anima della colonna fra i raccordi delle ali");
}

TEST(UdfDesigners, FlangiaSullAlaDellaColonna)
{
    const TProfiloI Hea200{"HEA 200", 190, 200, 6.5, 10, 18, 429.5e3};
    TDatiFlangia d;
    d.Trave = Ipe300();
    d.Colonna = Hea200;
    d.M = 60e6, d.V = 100e3;
    const auto p = ProgettaFlangia(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_DOUBLE_EQ(p.Spessore, 15);
    EXPECT_NEAR(p.Fr1 / 1e3, 123.60, 0.005);
    EXPECT_NEAR(p.Fr2 / 1e3, 86.85, 0.005);
    EXPECT_NEAR(p.MRd / 1e6, 62.552, 5e-4);
    EXPECT_NEAR(p.Fr1Colonna / 1e3, 123.60, 0.005);
    EXPECT_NEAR(p.Fr2Colonna / 1e3, 164.56, 0.005);
    EXPECT_NEAR(p.GruppoColonna / 1e3, 210.46, 0.005);
    EXPECT_NEAR(p.FcColonna / 1e3, 231.10, 0.005);
    EXPECT_NEAR(p.VwpRd / 1e3, 246.07, 0.005);
    ASSERT_EQ(p.Verifiche.size(), 5u);
    EXPECT_NEAR(p.Verifiche[0].Rapporto(), 0.9592, 5e-4);
    EXPECT_EQ(p.Verifiche[3].Nome, "Rifollamento dell'ala della colonna");
    EXPECT_NEAR(p.Verifiche[3].Rapporto(), 0.2907, 5e-4);
    // The panel under the one beam: 60e6 / z, z = 289.3 mm.
    EXPECT_EQ(p.Verifiche[4].Nome, "Pannello d'anima della colonna a taglio");
    EXPECT_NEAR(p.Verifiche[4].Sollecitazione / 1e3, 60e6 / 289.3 / 1e3, 0.005);
    EXPECT_DOUBLE_EQ(p.kwc, 1);
    EXPECT_DOUBLE_EQ(p.tIrrigidimenti, 0);
    EXPECT_DOUBLE_EQ(p.tPiattoAnima, 0);
    // Its report names the column's parts; its sheet passes the check.
    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneFlangia(dir / "flangia_ala.rtf", d, p));
    const auto rel = Paragrafi(dir / "flangia_ala.rtf");
    EXPECT_TRUE(Contiene(rel, "Giunto trave-colonna con flangia estesa sull'ala della colonna"));
    EXPECT_TRUE(Contiene(rel, "fila esterna 123,60 kN, fila interna 164,56 kN, le due file insieme 210,46 kN"));
    EXPECT_TRUE(Contiene(rel, "σcom,Ed = 0,0 N/mm², kwc = 1,000; anima compressa (6.2.6.2) 231,10 kN"));
    EXPECT_TRUE(Contiene(rel, "UNIONE VERIFICATA"));
    const auto fogli = DisegnaFlangia(dir / "FlangiaAlaColonna", d, p);
    ASSERT_EQ(fogli.size(), 1u);
    const auto esito = controllo_dxf::Controlla(fogli[0]);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
    // 80 kN m: the beam-to-beam plate's 15 mm would hold (93.05 kN m), on
    // this column no plate does.
    d.M = 80e6;
    const auto q = ProgettaFlangia(d);
    EXPECT_EQ(q.Errore, ERR_NessunoSpessoreFlangia);
    EXPECT_FALSE(q.Verificato());
    EXPECT_NEAR(q.MRd / 1e6, 62.552, 5e-4);
    EXPECT_FALSE(q.Messaggio.empty());
    // On a HEB 200 the column bounds nothing at 15 mm; at 30 mm its web
    // panel in shear bounds the rows' sum.
    d.Colonna = Heb200();
    const auto r = ProgettaFlangia(d);
    ASSERT_TRUE(r.Verificato()) << r.Messaggio;
    EXPECT_DOUBLE_EQ(r.Spessore, 15);
    EXPECT_NEAR(r.MRd / 1e6, 93.045, 5e-4);
    d.Spessori = {30};
    const auto s = ProgettaFlangia(d);
    EXPECT_NEAR(s.Fr1 / 1e3, 220.31, 0.005);
    EXPECT_NEAR(s.Fr2 / 1e3, 117.62, 0.005);
    EXPECT_NEAR(s.MRd / 1e6, 102.419, 5e-4);
    EXPECT_NEAR(s.VwpRd / 1e3, 337.93, 0.005);
    // A HEA 120: its bolts 15 mm from the flange's tips (Table 3.3 asks 26.4).
    d.Spessori = TDatiFlangia{}.Spessori;
    d.Colonna = {"HEA 120", 114, 120, 5, 8, 12, 119.5e3};
    const auto u = ProgettaFlangia(d);
    EXPECT_EQ(u.Errore, ERR_E2);
    EXPECT_FALSE(u.Verificato());
    EXPECT_EQ(u.Messaggio, TestoErrore(ERR_E2));
}

// Two IPE 300 facing each other on the two flanges of a HEB 200, one joint
// (flange_ali_colonna.py): one plate for both beams' envelope, 50 kN m on
// the extension's rows and the other beam's 20 kN m the other way on the
// shear row; the panel takes the two beams' moments at their worst
// pairing, beta 1.4 cutting the rows' sum to Vwp,Rd / beta. Two plates and
// twelve bolts in the bill; the sheet shows both beams.
TEST(UdfDesigners, FlangeSulleDueAliDellaColonna)
{
    TDatiFlangia d;
    d.Trave = Ipe300();
    d.Colonna = Heb200();
    d.DueAli = true;
    d.M = 50e6, d.Mopposto = 20e6, d.V = 100e3;
    d.MAltraMax = 0, d.MAltraMin = -20e6;
    const auto p = ProgettaFlangia(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_DOUBLE_EQ(p.Spessore, 12);
    EXPECT_NEAR(p.Beta, 1.4, 1e-12);
    EXPECT_NEAR(p.zPannello, 289.3, 1e-9);
    EXPECT_NEAR(p.VwpEd / 1e3, 241.96, 0.005);
    EXPECT_NEAR(p.VwpRd / 1e3, 337.93, 0.005);
    EXPECT_NEAR(p.Fr1 / 1e3, 85.17, 0.005);
    EXPECT_NEAR(p.Fr2 / 1e3, 156.21, 0.005);
    EXPECT_NEAR(p.MRd / 1e6, 66.609, 5e-4);
    EXPECT_NEAR(p.Fr3 / 1e3, 167.83, 0.005);
    EXPECT_NEAR(p.MRdOpposto / 1e6, 42.738, 5e-4);
    // The rows' sum at the panel's bound Vwp,Rd / beta.
    EXPECT_NEAR((p.Fr1 + p.Fr2) / 1e3, 241.38, 0.005);
    EXPECT_NEAR(p.VwpRd / p.Beta / 1e3, 241.38, 0.005);
    ASSERT_EQ(p.Verifiche.size(), 6u);
    EXPECT_EQ(p.Verifiche[3].Nome, "Rifollamento dell'ala della colonna");
    EXPECT_NEAR(p.Verifiche[3].Rapporto(), 0.1938, 5e-4);
    EXPECT_EQ(p.Verifiche[5].Nome, "Momento di segno opposto, fila inferiore tesa");
    EXPECT_NEAR(p.Verifiche[5].Rapporto(), 0.468, 5e-4);
    // The bill: two plates 150 x 380 x 12, each with its own six bolts
    // through the plate and the column's flange.
    ASSERT_EQ(p.Parti.Piastre.size(), 1u);
    EXPECT_EQ(p.Parti.Piastre[0].Numero, 2);
    EXPECT_DOUBLE_EQ(p.Parti.Piastre[0].Spessore, 12);
    EXPECT_DOUBLE_EQ(p.Parti.Piastre[0].Lunghezza(), 380);
    ASSERT_EQ(p.Parti.Bulloni.size(), 1u);
    EXPECT_EQ(p.Parti.Bulloni[0].Numero, 12);
    EXPECT_DOUBLE_EQ(p.Parti.Bulloni[0].Serraggio, 27);
    // One beam alone on the flange: the plate the same, one of it.
    auto sola = d;
    sola.DueAli = false;
    const auto q = ProgettaFlangia(sola);
    ASSERT_TRUE(q.Verificato());
    EXPECT_DOUBLE_EQ(q.MRd, p.MRd);
    EXPECT_EQ(q.Parti.Piastre[0].Numero, 1);
    EXPECT_EQ(q.Parti.Bulloni[0].Numero, 6);
    // On a HEA 200, 60 kN m and the other's 58 the other way: the panel
    // falls short even with stiffeners and a web plate, whatever the plate.
    auto hea = d;
    hea.Colonna = {"HEA 200", 190, 200, 6.5, 10, 18, 429.5e3};
    hea.M = 60e6, hea.Mopposto = 58e6, hea.MAltraMin = -58e6;
    const auto ph = ProgettaFlangia(hea);
    EXPECT_EQ(ph.Errore, ERR_PannelloColonna);
    EXPECT_FALSE(ph.Verificato());
    EXPECT_NEAR(ph.VwpEd / 1e3, 407.88, 0.005);
    EXPECT_NE(ph.Messaggio.find("(taglio 407,88 kN, resistenza 382,71 kN)"), std::string::npos) << ph.Messaggio;
    // Both on a web, or with a counter-plate, is not this joint: refused.
    for (const bool anima : {true, false}) {
        auto x = d;
        (anima ? x.SullAnima : x.Contropiastra) = true;
        EXPECT_EQ(ProgettaFlangia(x).Errore, ERR_DatiNonValidi);
    }
    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneFlangia(dir / "flange_ali.rtf", d, p));
    const auto rel = Paragrafi(dir / "flange_ali.rtf");
    EXPECT_TRUE(Contiene(rel, "Giunto trave-colonna con flange estese sulle due ali della colonna"));
    EXPECT_TRUE(Contiene(rel, "Travi: IPE 300"));
    EXPECT_TRUE(Contiene(rel, "l'altra fra -20,00 e 0,00 kNm"));
    EXPECT_TRUE(Contiene(rel, "beta = 1,40, z = 289,3 mm, Vwp,Ed = 241,96 kN, Vwp,Rd = 337,93 kN"));
    EXPECT_TRUE(Contiene(rel, "UNIONE VERIFICATA"));
    const auto fogli = DisegnaFlangia(dir / "FlangeAliColonna", d, p);
    ASSERT_EQ(fogli.size(), 1u);
    const auto esito = controllo_dxf::Controlla(fogli[0]);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
}

// The same joint on a HEA 200 that carries its own forces
// (flangia_ala_colonna_rinforzi.py): the web's compressive stress and its
// kwc, a thicker plate where kwc cuts the web in compression, stiffeners
// where no bare plate holds, a web plate where a beam on the other flange
// turns the other way, and the panel that nothing makes hold.
TEST(UdfDesigners, FlangiaSullAlaColonnaCaricataERinforzata)
{
    const TProfiloI Hea200{"HEA 200", 190, 200, 6.5, 10, 18, 429.5e3};
    const double A = 2 * 200 * 10 + 170 * 6.5 + (4 - std::numbers::pi) * 18 * 18;
    const auto giunto = [&](double M) {
        TDatiFlangia d;
        d.Trave = Ipe300();
        d.Colonna = Hea200;
        d.M = M, d.V = 100e3;
        return d;
    };
    const struct {
        double N, M, Mdebole, sigma, kwc;
    } tensioni[] = {{-0.8 * 275 * A, 0, 0, 220.0, 0.9},
                    {-0.9 * 275 * A, 0, 0, 247.5, 0.8},
                    {-600e3, 20e6, 2e6, 150.13, 1.0},
                    {300e3, 0, 0, 0.0, 1.0}};
    for (const auto& k : tensioni) {
        auto d = giunto(30e6);
        // The column above the node: the larger stress of the two counts.
        d.ForzeColonna[1] = {k.N, k.M, k.Mdebole, 0};
        const auto p = ProgettaFlangia(d);
        EXPECT_NEAR(p.SigmaColonna, k.sigma, 0.005) << k.N;
        EXPECT_NEAR(p.kwc, k.kwc, 5e-4) << k.N;
    }
    // 62 kN m at 0.8 fy: 15 mm held the web's compression unreduced
    // (62.552 kN m); kwc 0.9 cuts it to 207.99 kN and the rows to 61.949.
    // The mean stress 0.8 fy cuts the panel's 0.9 to 0.6 (164.04 kN bare,
    // under 62e6 / z): a web plate, 243.07 kN.
    auto d = giunto(62e6);
    ASSERT_TRUE(ProgettaFlangia(d).Verificato());
    EXPECT_DOUBLE_EQ(ProgettaFlangia(d).Spessore, 15);
    EXPECT_NEAR(ProgettaFlangia(d).MRd / 1e6, 62.552, 5e-4);
    d.ForzeColonna[0].N = -0.8 * 275 * A;
    auto p = ProgettaFlangia(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_DOUBLE_EQ(p.Spessore, 20);
    EXPECT_NEAR(p.MRd / 1e6, 62.357, 5e-4);
    EXPECT_NEAR(p.FattorePannello, 0.6, 1e-12);
    EXPECT_NEAR(p.SigmaMediaColonna, 220.0, 1e-9);
    EXPECT_NEAR(p.VwpRd / 1e3, 243.07, 0.005);
    EXPECT_DOUBLE_EQ(p.tIrrigidimenti, 0);
    EXPECT_DOUBLE_EQ(p.tPiattoAnima, 8);
    d.Spessori = {15};
    d.Rinforzi = false;
    p = ProgettaFlangia(d);
    EXPECT_EQ(p.Errore, ERR_PannelloColonna);
    EXPECT_NEAR(p.FcColonna / 1e3, 207.99, 0.005);
    EXPECT_NEAR(p.VwpRd / 1e3, 164.04, 0.005);
    // The same stress at the root radius by the column's strong-axis
    // moment (no axial force, the panel's 0.9 kept): kwc alone cuts the
    // rows to 61.949 kN m.
    const double Iy = (200 * std::pow(190.0, 3) - 193.5 * std::pow(170.0, 3)) / 12;
    d.ForzeColonna[0] = {0, 220 * Iy / 67, 0, 0};
    p = ProgettaFlangia(d);
    EXPECT_EQ(p.Errore, ERR_NessunoSpessoreFlangia);
    EXPECT_NEAR(p.kwc, 0.9, 1e-9);
    EXPECT_NEAR(p.FcColonna / 1e3, 207.99, 0.005);
    EXPECT_NEAR(p.MRd / 1e6, 61.949, 5e-4);
    // 60 kN m with the web at 0.9 fy at its root radius by the column's
    // strong-axis moment (129.64 kN m, the panel's 0.9 kept): no bare
    // plate holds (30 mm: 57.325 kN m); two pairs of stiffeners 95 x 12,
    // snipped 18, fillets 7, take the web's compression and tension
    // (484.00 kN each way): 15 mm, 62.552 kN m.
    const double My09 = 247.5 * Iy / 67;
    EXPECT_NEAR(My09 / 1e6, 129.64, 0.005);
    d = giunto(60e6);
    d.ForzeColonna[0].M = My09;
    d.Spessori = {30};
    d.Rinforzi = false;
    EXPECT_NEAR(ProgettaFlangia(d).MRd / 1e6, 57.325, 5e-4);
    d.Spessori = TDatiFlangia{}.Spessori;
    d.Rinforzi = true;
    p = ProgettaFlangia(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_DOUBLE_EQ(p.Spessore, 15);
    EXPECT_NEAR(p.MRd / 1e6, 62.552, 5e-4);
    EXPECT_DOUBLE_EQ(p.bIrrigidimenti, 95);
    EXPECT_DOUBLE_EQ(p.tIrrigidimenti, 12);
    EXPECT_DOUBLE_EQ(p.SmussoIrrigidimenti, 18);
    EXPECT_DOUBLE_EQ(p.aIrrigidimenti, 7);
    EXPECT_NEAR(p.FcIrrigidimenti / 1e3, 484.00, 0.005);
    EXPECT_NEAR(p.FtIrrigidimenti / 1e3, 484.00, 0.005);
    EXPECT_NEAR(p.VwpRd / 1e3, 264.17, 0.005);
    EXPECT_DOUBLE_EQ(p.tPiattoAnima, 0);
    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneFlangia(dir / "flangia_ala_costole.rtf", d, p));
    auto rel = Paragrafi(dir / "flangia_ala_costole.rtf");
    EXPECT_TRUE(Contiene(rel, "σcom,Ed = 247,5 N/mm², kwc = 0,800"));
    EXPECT_TRUE(Contiene(rel, "Costole trasversali della colonna: due coppie di piatti 95 x 12 mm alle ali della trave, "
                              "smussate di 18 mm sui raccordi, saldate ad ali e anima con cordoni d'angolo a = 7 mm"));
    EXPECT_TRUE(Contiene(rel, "l'anima tesa affidata alle costole"));
    EXPECT_TRUE(Contiene(rel, "UNIONE VERIFICATA"));
    for (const auto& f : DisegnaFlangia(dir / "FlangiaAlaCostole", d, p)) {
        const auto esito = controllo_dxf::Controlla(f);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
    // A beam on the other flange turning the other way, 45 kN m each, the
    // column's shears 20 kN below and above: beta 2, Vwp,Ed = 331.10 kN
    // over the bare panel (246.07) and the stiffened one: a web plate 465 x
    // 134 x 8 on one face, fillets 4 (Vwp,Rd 364.60), the end plate 12 mm.
    d = giunto(45e6);
    d.MAltraMin = -45e6;
    d.ForzeColonna[0].V = d.ForzeColonna[1].V = 20e3;
    p = ProgettaFlangia(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_DOUBLE_EQ(p.Beta, 2);
    EXPECT_NEAR(p.VwpEd / 1e3, 331.10, 0.005);
    EXPECT_NEAR(p.VwpRd / 1e3, 364.60, 0.005);
    EXPECT_DOUBLE_EQ(p.Spessore, 12);
    EXPECT_NEAR(p.MRd / 1e6, 46.852, 5e-4);
    EXPECT_DOUBLE_EQ(p.tIrrigidimenti, 0);
    EXPECT_DOUBLE_EQ(p.tPiattoAnima, 8);
    EXPECT_DOUBLE_EQ(p.bPiattoAnima, 134);
    EXPECT_DOUBLE_EQ(p.lPiattoAnima, 465);
    EXPECT_DOUBLE_EQ(p.aPiattoAnima, 4);
    ASSERT_TRUE(RelazioneFlangia(dir / "flangia_ala_piatto.rtf", d, p));
    rel = Paragrafi(dir / "flangia_ala_piatto.rtf");
    EXPECT_TRUE(Contiene(rel, "beta = 2,00, z = 289,3 mm, Vwp,Ed = 331,10 kN, Vwp,Rd = 364,60 kN"));
    EXPECT_TRUE(Contiene(rel, "Piatto d'anima supplementare su una faccia dell'anima: 465 x 134 x 8 mm"));
    for (const auto& f : DisegnaFlangia(dir / "FlangiaAlaPiatto", d, p)) {
        const auto esito = controllo_dxf::Controlla(f);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
    // 54 and -54 kN m: 373.31 kN, over the plate alone: the plate and the
    // stiffeners together (382.71 kN), 12 mm, 54.405 kN m.
    d = giunto(54e6);
    d.MAltraMin = -54e6;
    p = ProgettaFlangia(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_NEAR(p.VwpEd / 1e3, 373.31, 0.005);
    EXPECT_NEAR(p.VwpRd / 1e3, 382.71, 0.005);
    EXPECT_DOUBLE_EQ(p.Spessore, 12);
    EXPECT_NEAR(p.MRd / 1e6, 54.405, 5e-4);
    EXPECT_DOUBLE_EQ(p.tIrrigidimenti, 12);
    EXPECT_DOUBLE_EQ(p.tPiattoAnima, 8);
    EXPECT_DOUBLE_EQ(p.lPiattoAnima, 465);
    EXPECT_DOUBLE_EQ(p.aPiattoAnima, 4);
    for (const auto& f : DisegnaFlangia(dir / "FlangiaAlaCostolePiatto", d, p)) {
        const auto esito = controllo_dxf::Controlla(f);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
    // 60 and -60 kN m: 414.79 kN, more than the plate and the stiffeners
    // together give (382.71): refused by the panel, the bare column's
    // figures kept.
    d = giunto(60e6);
    d.MAltraMin = -60e6;
    p = ProgettaFlangia(d);
    EXPECT_FALSE(p.Verificato());
    EXPECT_EQ(p.Errore, ERR_PannelloColonna);
    EXPECT_NEAR(p.VwpEd / 1e3, 414.79, 0.005);
    EXPECT_EQ(p.Messaggio, TestoErrore(ERR_PannelloColonna) + " (taglio 414,79 kN, resistenza 382,71 kN)");
    EXPECT_DOUBLE_EQ(p.tIrrigidimenti, 0);
    EXPECT_NEAR(p.VwpRd / 1e3, 246.07, 0.005);
}

// A column in tension behind a beam's end plate (trazione_colonna.py,
// flangia_ala_colonna_rinforzi.py): its greatest axial force bends the web
// out of its plane as a compression does and cuts the panel's shear.
TEST(UdfDesigners, FlangiaSuColonnaTesa)
{
    // On a HEB 300's web, the column pulled by 800 kN (its least axial
    // force 0), 61 kN m: k = 0.962 as for 800 kN of compression, 15 mm
    // (65.224 kN m); the tension left out, 12 mm held (62.155, with it
    // 60.082).
    const TProfiloI Heb300{"HEB 300", 300, 300, 11, 19, 27, 1869e3};
    TDatiFlangia w;
    w.Trave = Ipe300();
    w.Colonna = Heb300;
    w.SullAnima = true;
    w.M = 61e6, w.V = 100e3;
    auto p = ProgettaFlangia(w);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_DOUBLE_EQ(p.Spessore, 12);
    EXPECT_NEAR(p.MRd / 1e6, 62.155, 5e-4);
    w.ForzeColonna[0].Nmax = 800e3;
    p = ProgettaFlangia(w);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_DOUBLE_EQ(p.Spessore, 15);
    EXPECT_NEAR(p.MRd / 1e6, 65.224, 5e-4);
    EXPECT_DOUBLE_EQ(p.SigmaColonna, 0);
    EXPECT_NEAR(p.SigmaTrazioneColonna, 53.6633, 5e-4);
    EXPECT_NEAR(p.kSigmaAnima, 0.961921, 5e-6);
    TDatiFlangia w12 = w;
    w12.Spessori = {12};
    w12.Rinforzi = false;
    EXPECT_NEAR(ProgettaFlangia(w12).MRd / 1e6, 60.082, 5e-4);
    // The tension above the node, or given only as a least force that is
    // already a tension, counts the same.
    TDatiFlangia sopra = w;
    sopra.ForzeColonna[0].Nmax = 0;
    sopra.ForzeColonna[1].N = 800e3;
    EXPECT_NEAR(ProgettaFlangia(sopra).kSigmaAnima, 0.961921, 5e-6);
    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneFlangia(dir / "flangia_anima_tesa.rtf", w, p));
    auto rel = Paragrafi(dir / "flangia_anima_tesa.rtf");
    EXPECT_TRUE(Contiene(rel, "Tensione di trazione nell'anima della colonna σ = 53,7 N/mm² (compressione 0,0, "
                              "trazione 53,7 N/mm²), mpl ridotto di k = 1 − (σ / fy)² = 0,962"));
    // On a HEA 200's flange, the column pulled at 0.8 fy, 50 kN m: kwc 1,
    // the panel's 0.9 cut to 0.6, 164.04 kN under 172.83: stiffeners
    // (182.15 kN), 12 mm, 52.160 kN m; the tension left out, bare 12 mm.
    const TProfiloI Hea200{"HEA 200", 190, 200, 6.5, 10, 18, 429.5e3};
    const double A = 2 * 200 * 10 + 170 * 6.5 + (4 - std::numbers::pi) * 18 * 18;
    TDatiFlangia f;
    f.Trave = Ipe300();
    f.Colonna = Hea200;
    f.M = 50e6, f.V = 100e3;
    p = ProgettaFlangia(f);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_DOUBLE_EQ(p.Spessore, 12);
    EXPECT_DOUBLE_EQ(p.tIrrigidimenti, 0);
    EXPECT_DOUBLE_EQ(p.tPiattoAnima, 0);
    f.ForzeColonna[0].Nmax = 0.8 * 275 * A;
    p = ProgettaFlangia(f);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_DOUBLE_EQ(p.kwc, 1);
    EXPECT_NEAR(p.FattorePannello, 0.6, 1e-12);
    EXPECT_NEAR(p.VwpEd / 1e3, 172.83, 0.005);
    EXPECT_NEAR(p.VwpRd / 1e3, 182.15, 0.005);
    EXPECT_DOUBLE_EQ(p.Spessore, 12);
    EXPECT_DOUBLE_EQ(p.tIrrigidimenti, 12);
    EXPECT_DOUBLE_EQ(p.tPiattoAnima, 0);
    EXPECT_NEAR(p.MRd / 1e6, 52.160, 5e-4);
    TDatiFlangia nudo = f;
    nudo.Rinforzi = false;
    const auto q = ProgettaFlangia(nudo);
    EXPECT_EQ(q.Errore, ERR_PannelloColonna);
    EXPECT_NEAR(q.VwpRd / 1e3, 164.04, 0.005);
    ASSERT_TRUE(RelazioneFlangia(dir / "flangia_ala_tesa.rtf", f, p));
    rel = Paragrafi(dir / "flangia_ala_tesa.rtf");
    EXPECT_TRUE(Contiene(rel, "Vwp,Ed = 172,83 kN, Vwp,Rd = 182,15 kN; tensione media della colonna 220,0 N/mm², il "
                              "fattore 0,9 ridotto a √(1 − (σ / fy)²) = 0,600 (EN 1993-1-1 6.2.1(5))"));
    for (const auto& foglio : DisegnaFlangia(dir / "FlangiaAlaColonnaTesa", f, p)) {
        const auto esito = controllo_dxf::Controlla(foglio);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
    // 60 kN m with the column pressed at 0.9 fy: the panel's 0.9 cut to
    // 0.436, 194.69 kN with stiffeners and web plate, under 207.40: refused.
    TDatiFlangia c09 = f;
    c09.M = 60e6;
    c09.ForzeColonna[0] = {-0.9 * 275 * A, 0, 0, 0};
    const auto r = ProgettaFlangia(c09);
    EXPECT_EQ(r.Errore, ERR_PannelloColonna);
    EXPECT_NEAR(r.FattorePannello, 0.435890, 5e-6);
    EXPECT_NEAR(r.VwpEd / 1e3, 207.40, 0.005);
    char atteso[96];
    std::snprintf(atteso, sizeof atteso, "(taglio %.2f kN, resistenza %.2f kN)", 207.40, 194.69);
    std::string testo = atteso;
    std::replace(testo.begin(), testo.end(), '.', ',');
    EXPECT_NE(r.Messaggio.find(testo), std::string::npos) << r.Messaggio;
}

// Two IPE 300 on the two faces of a HEB 300's web, like plates bolted
// through both and the web (flange_anima_colonna.py): the plates take each
// beam's moment, the web the two moments' unbalance.
TEST(UdfDesigners, FlangeSulleDueFacceDellAnima)
{
    const TProfiloI Heb300{"HEB 300", 300, 300, 11, 19, 27, 1869e3};
    TDatiFlangia d;
    d.Trave = Ipe300();
    d.Colonna = Heb300;
    d.SullAnima = true, d.DueLati = true;
    d.ForzeColonna[0].N = -800e3;
    d.M = 80e6, d.V = 100e3, d.VAltra = 100e3, d.MSquilibrio = 40e6;
    auto p = ProgettaFlangia(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_DOUBLE_EQ(p.Spessore, 15);
    EXPECT_NEAR(p.MRd / 1e6, 93.045, 5e-4);
    EXPECT_NEAR(p.MRdAnima / 1e6, 65.224, 5e-4);
    ASSERT_EQ(p.Verifiche.size(), 5u);
    EXPECT_EQ(p.Verifiche[3].Nome, "Rifollamento dell'anima della colonna");
    EXPECT_NEAR(p.Verifiche[3].Rapporto(), 0.528541, 5e-6);
    EXPECT_EQ(p.Verifiche[4].Nome, "Squilibrio dei momenti sull'anima della colonna");
    // A plate on the web alone, the web bare, is refused at 80 kN m.
    TDatiFlangia solo = d;
    solo.DueLati = false;
    solo.Rinforzi = false;
    EXPECT_EQ(ProgettaFlangia(solo).Errore, ERR_NessunoSpessoreFlangia);
    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneFlangia(dir / "flange_anima.rtf", d, p));
    const auto rel = Paragrafi(dir / "flange_anima.rtf");
    EXPECT_TRUE(Contiene(rel, "Giunto trave-colonna con flange estese sulle due facce dell'anima della colonna"));
    EXPECT_TRUE(Contiene(rel, "l'anima per il loro squilibrio ΔM = 40,00 kNm, MRd,anima = 65,22 kNm"));
    EXPECT_TRUE(Contiene(rel, "UNIONE VERIFICATA"));
    const auto fogli = DisegnaFlangia(dir / "FlangeAnimaColonna", d, p);
    ASSERT_EQ(fogli.size(), 1u);
    const auto esito = controllo_dxf::Controlla(fogli[0]);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
    // An unbalance of 62 kN m still 15 mm; 75, over the web's 70.549 at
    // 30 mm, refused.
    d.MSquilibrio = 62e6;
    EXPECT_DOUBLE_EQ(ProgettaFlangia(d).Spessore, 15);
    d.MSquilibrio = 75e6;
    EXPECT_EQ(ProgettaFlangia(d).Errore, ERR_NessunoSpessoreFlangia);
    TDatiFlangia t30 = d;
    t30.Spessori = {30};
    EXPECT_NEAR(ProgettaFlangia(t30).MRdAnima / 1e6, 70.549, 5e-4);
    // Two faces asked of a plate not on a web: refused as bad data.
    TDatiFlangia ala = d;
    ala.SullAnima = false;
    EXPECT_EQ(ProgettaFlangia(ala).Errore, ERR_DatiNonValidi);
}

// An IPE 300's extended end plate on the web's side of a HEB 300, bolted
// to a counter-plate as thick welded across the flange tips, the column
// pressed by 800 kN (flangia_contropiastra.py).
TEST(UdfDesigners, FlangiaSuContropiastra)
{
    const TProfiloI Heb300{"HEB 300", 300, 300, 11, 19, 27, 1869e3};
    TDatiFlangia d;
    d.Trave = Ipe300();
    d.Colonna = Heb300;
    d.Contropiastra = true;
    d.ForzeColonna[0].N = -800e3;
    d.M = 50e6, d.V = 100e3;
    const auto p = ProgettaFlangia(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_DOUBLE_EQ(p.Spessore, 20);
    EXPECT_DOUBLE_EQ(p.LuceContropiastra, 281);
    EXPECT_DOUBLE_EQ(p.lContropiastra, 480);
    EXPECT_NEAR(p.VentaglioAnima / 1e3, 316.587, 5e-3);
    EXPECT_NEAR(p.Fr1Colonna / 1e3, 257.915, 5e-3);
    EXPECT_NEAR(p.Fr2Colonna / 1e3, 306.048, 5e-3);
    EXPECT_NEAR(p.GruppoColonna / 1e3, 306.048, 5e-3);
    EXPECT_NEAR(p.FcColonna / 1e3, 277.332, 5e-3);
    EXPECT_NEAR(p.Fr1 / 1e3, 196.099, 5e-3);
    EXPECT_NEAR(p.Fr2 / 1e3, 81.233, 5e-3);
    EXPECT_NEAR(p.MRd / 1e6, 85.441, 5e-4);
    EXPECT_DOUBLE_EQ(p.aContropiastra, 3);
    ASSERT_EQ(p.Verifiche.size(), 5u);
    EXPECT_EQ(p.Verifiche[3].Nome, "Rifollamento della contropiastra");
    EXPECT_NEAR(p.Verifiche[3].Rapporto(), 0.145349, 5e-6);
    EXPECT_EQ(p.Verifiche[4].Nome, "Saldature della contropiastra sulle ali della colonna");
    EXPECT_NEAR(p.Verifiche[4].Sollecitazione, 466.59, 0.005);
    // 15 mm falls short.
    TDatiFlangia t15 = d;
    t15.Spessori = {15};
    EXPECT_NEAR(ProgettaFlangia(t15).MRd / 1e6, 49.598, 5e-4);
    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneFlangia(dir / "flangia_contropiastra.rtf", d, p));
    const auto rel = Paragrafi(dir / "flangia_contropiastra.rtf");
    EXPECT_TRUE(Contiene(rel, "Giunto trave-colonna con flangia estesa su contropiastra saldata alle ali della colonna"));
    EXPECT_TRUE(Contiene(rel, "contropiastra 480 x 300 x 20 mm saldata sulle punte delle ali dalla parte dell'anima, "
                              "cordoni d'angolo a = 3 mm"));
    EXPECT_TRUE(Contiene(rel, "UNIONE VERIFICATA"));
    const auto fogli = DisegnaFlangia(dir / "FlangiaContropiastra", d, p);
    ASSERT_EQ(fogli.size(), 1u);
    const auto esito = controllo_dxf::Controlla(fogli[0]);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
    // A column too shallow for the plate and the nuts: refused.
    TDatiFlangia stretta = d;
    stretta.Colonna = {"HEA 120", 114, 120, 5, 8, 12, 119.5e3};
    EXPECT_EQ(ProgettaFlangia(stretta).Errore, ERR_SpazioInsufficiente);
}

// A seat angle under an IPE 300's 12 mm end plate on a HEB 300's web
// (sedia_angolare.py): the angle across the web's flat (205), the beam's
// flange bearing beyond the plate on the least length its web needs, the
// reaction's turn a couple of the bolts and the hanging leg's toe.
TEST(UdfDesigners, SediaSottoLaFlangiaSullAnima)
{
    const TProfiloI Heb300{"HEB 300", 300, 300, 11, 19, 27, 1869e3};
    TDatiSediaAngolare d;
    d.Trave = Ipe300();
    d.Colonna = Heb300;
    d.tp = 12, d.bp = 150;
    const auto rapporto = [](const TSediaAngolare& p, const std::string& nome) {
        for (const auto& v : p.Verifiche)
            if (v.Nome == nome)
                return v.Rapporto();
        ADD_FAILURE() << nome;
        return -1.0;
    };
    // Shear (kN), the other face's (negative: one face), the column ends
    // at the node, the plate's thickness; the angle's leg and its bolts.
    struct TCaso {
        double V, VAltra;
        bool fine;
        double tp, lato;
        int bulloni;
    };
    for (const auto& k : {TCaso{40, -1, false, 12, 90, 2}, TCaso{100, -1, false, 12, 150, 2},
                          TCaso{150, -1, false, 12, 200, 2}, TCaso{100, 60, false, 12, 150, 2},
                          TCaso{100, -1, true, 12, 150, 2}, TCaso{40, -1, false, 25, 120, 2}}) {
        TDatiSediaAngolare q = d;
        q.V = k.V * 1e3, q.DueLati = k.VAltra >= 0, q.VAltra = std::max(k.VAltra, 0.0) * 1e3;
        q.ColonnaInterrotta = k.fine, q.tp = k.tp;
        const auto p = ProgettaSediaAngolare(q);
        ASSERT_TRUE(p.Verificato()) << k.V << " " << p.Messaggio;
        EXPECT_DOUBLE_EQ(p.Angolare.b, k.lato) << k.V;
        EXPECT_EQ(p.NumBulloni, k.bulloni) << k.V;
        EXPECT_DOUBLE_EQ(p.Lunghezza, 205);
        EXPECT_EQ(p.Verifiche.size(), 12u);
    }
    d.V = 100e3;
    const auto p = ProgettaSediaAngolare(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_EQ(p.Angolare.Nome, "L 150x15");
    EXPECT_DOUBLE_EQ(p.ss, 16);
    EXPECT_DOUBLE_EQ(p.x, 20.0);
    EXPECT_DOUBLE_EQ(p.g, 50);
    EXPECT_DOUBLE_EQ(p.Passo, 135);
    EXPECT_DOUBLE_EQ(p.e2, 35);
    EXPECT_NEAR(p.Tiro / 1e3, 20.0, 5e-4);
    EXPECT_NEAR(p.PAnima / 1e3, 230.817, 5e-3);
    EXPECT_NEAR(rapporto(p, "Anima della trave sulla sedia (forza locale)"), 0.990727, 5e-6);
    EXPECT_NEAR(rapporto(p, "Ala verticale della sedia a flessione sulla fila dei bulloni (sezione netta)"), 0.843215,
                5e-6);
    EXPECT_NEAR(rapporto(p, "Bulloni della sedia a taglio e trazione"), 0.582078, 5e-6);
    EXPECT_NEAR(rapporto(p, "Rifollamento dell'ala verticale della sedia"), 0.193798, 5e-6);
    EXPECT_NEAR(rapporto(p, "Anima della colonna inflessa dalla sedia (linee di plasticizzazione)"), 0.086649, 5e-6);
    // A seat on the web's other face: the web bears both shears and is
    // bent by this seat's whole pull; the nuts on the other angle.
    TDatiSediaAngolare due = d;
    due.DueLati = true, due.VAltra = 60e3;
    const auto p2 = ProgettaSediaAngolare(due);
    ASSERT_TRUE(p2.Verificato()) << p2.Messaggio;
    EXPECT_NEAR(rapporto(p2, "Rifollamento dell'anima della colonna sotto la sedia"), 0.422833, 5e-6);
    EXPECT_NEAR(rapporto(p2, "Anima della colonna inflessa dalla sedia (linee di plasticizzazione)"), 0.086649, 5e-6);
    EXPECT_NEAR(rapporto(p2, "Punzonamento dei bulloni della sedia"), 0.032665, 5e-6);
    // A column that ends at the node: its web's free edge, half fans.
    TDatiSediaAngolare fine = d;
    fine.ColonnaInterrotta = true;
    const auto pf = ProgettaSediaAngolare(fine);
    ASSERT_TRUE(pf.Verificato()) << pf.Messaggio;
    EXPECT_NEAR(pf.PAnima / 1e3, 125.850, 5e-3);
    EXPECT_NEAR(rapporto(pf, "Anima della colonna sotto un bullone della sedia (ventaglio)"), 0.200887, 5e-6);
    // Under a 25 mm plate the reaction lies beyond the outstanding leg's root.
    TDatiSediaAngolare spessa = d;
    spessa.V = 40e3, spessa.tp = 25;
    const auto ps = ProgettaSediaAngolare(spessa);
    ASSERT_TRUE(ps.Verificato()) << ps.Messaggio;
    EXPECT_DOUBLE_EQ(ps.x, 30.5);
    EXPECT_NEAR(rapporto(ps, "Ala d'appoggio della sedia a flessione all'attacco"), 0.113821, 5e-6);
    EXPECT_NEAR(rapporto(ps, "Ala verticale della sedia a flessione sulla fila dei bulloni (sezione netta)"), 0.803689,
                5e-6);
    // 200 kN: no angle holds; a plate wider than the web's flat finds no room.
    TDatiSediaAngolare forte = d;
    forte.V = 200e3;
    const auto pn = ProgettaSediaAngolare(forte);
    EXPECT_EQ(pn.Errore, ERR_NessunaSediaAngolare);
    EXPECT_FALSE(pn.Verificato());
    EXPECT_FALSE(pn.Verifiche.empty());
    TDatiSediaAngolare larga = d;
    larga.bp = 210;
    EXPECT_EQ(ProgettaSediaAngolare(larga).Errore, ERR_SpazioSediaAngolare);
    TDatiSediaAngolare storta = d;
    storta.V = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ProgettaSediaAngolare(storta).Errore, ERR_DatiNonValidi);
    // The report with the plate's, and the sheet.
    TDatiFlangia f;
    f.Trave = Ipe300();
    f.Colonna = Heb300;
    f.SullAnima = true;
    f.M = 50e6, f.V = 100e3;
    const auto pfl = ProgettaFlangia(f);
    ASSERT_TRUE(pfl.Verificato()) << pfl.Messaggio;
    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneFlangiaSedia(dir / "flangia_sedia.rtf", f, pfl, d, p));
    const auto rel = Paragrafi(dir / "flangia_sedia.rtf");
    EXPECT_TRUE(Contiene(rel, "Flangia sull'anima della colonna con sedia"));
    EXPECT_TRUE(Contiene(rel, "Angolare L 150x15 (r 16 mm) lungo 205 mm, ala d'appoggio in alto, 2 bulloni in una fila "
                              "a g = 50 mm dal tallone, a 100 mm dalla punta dell'ala verticale, 35 mm dalle estremità, "
                              "passo 135 mm"));
    EXPECT_TRUE(Contiene(rel, "T = V x / (a − g) = 20,00 kN"));
    EXPECT_TRUE(Contiene(rel, "SEDIA VERIFICATA"));
    EXPECT_TRUE(Contiene(rel, "UNIONE VERIFICATA"));
    for (const auto& [nome, dati, esito] :
         {std::tuple{"SediaAnima", d, p}, std::tuple{"SedieDueFacce", due, p2}}) {
        const auto fogli = DisegnaSediaAngolare(dir / nome, dati, esito);
        ASSERT_EQ(fogli.size(), 1u);
        const auto e = controllo_dxf::Controlla(fogli[0]);
        if (!e.saltato) {
            EXPECT_TRUE(e.ok) << e.log;
        }
    }
    EXPECT_TRUE(DisegnaSediaAngolare(dir / "SediaNo", forte, pn).empty());
}

// The seat under an IPE 300's 12 mm plate on a HEB 200's flange
// (sedia_ala_colonna.py): an angle as wide as the flange, two bolts at the
// plate's gauge either side of the web; the flange's T-stub and the web in
// tension take the pull; 100 kN takes an L 150x15 (the L 120x12's hanging
// leg falls short at its holes), the same at the panel's beta 1.4 with the
// web in tension cut by omega; a seat on each flange counts two in the
// bill. A flange narrower than the plate, or too narrow for the bolts'
// end distances, is refused, never given a smaller resistance.
TEST(UdfDesigners, SediaSottoLaFlangiaSullAla)
{
    TDatiSediaAngolare d;
    d.Trave = Ipe300();
    d.Colonna = Heb200();
    d.SullAla = true;
    d.tp = 12, d.bp = 150, d.w = 90;
    d.V = 100e3;
    const auto rapporto = [](const TSediaAngolare& p, const std::string& nome) {
        for (const auto& v : p.Verifiche)
            if (v.Nome == nome)
                return v.Rapporto();
        ADD_FAILURE() << nome;
        return -1.0;
    };
    const auto p = ProgettaSediaAngolare(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_EQ(p.Angolare.Nome, "L 150x15");
    EXPECT_DOUBLE_EQ(p.Angolare.b, 150);
    EXPECT_DOUBLE_EQ(p.Lunghezza, 200);
    EXPECT_EQ(p.NumBulloni, 2);
    EXPECT_DOUBLE_EQ(p.Passo, 90);
    EXPECT_DOUBLE_EQ(p.e2, 55);
    EXPECT_DOUBLE_EQ(p.g, 50);
    EXPECT_DOUBLE_EQ(p.ss, 16);
    EXPECT_NEAR(p.Tiro / 1e3, 20.0, 1e-9);
    EXPECT_NEAR(p.mAla, 26.1, 1e-9);
    EXPECT_NEAR(p.Leff1Ala, 163.99, 0.005);
    EXPECT_NEAR(p.Leff2Ala, 173.15, 0.005);
    EXPECT_NEAR(p.FTAla / 1e3, 243.68, 0.005);
    EXPECT_NEAR(p.FtAnimaTesa / 1e3, 319.99, 0.005);
    EXPECT_NEAR(p.Leva, 0.0, 1e-12);
    ASSERT_EQ(p.Verifiche.size(), 12u);
    EXPECT_NEAR(rapporto(p, "Anima della trave sulla sedia (forza locale)"), 0.9907, 5e-4);
    EXPECT_NEAR(rapporto(p, "Ala verticale della sedia a flessione sulla fila dei bulloni (sezione netta)"), 0.8702,
                5e-4);
    EXPECT_NEAR(rapporto(p, "Bulloni della sedia a taglio e trazione"), 0.5821, 5e-4);
    EXPECT_NEAR(rapporto(p, "Rifollamento dell'ala della colonna sotto la sedia"), 0.1938, 5e-4);
    EXPECT_NEAR(rapporto(p, "Ala della colonna inflessa dalla sedia (T-stub)"), 0.0821, 5e-4);
    ASSERT_EQ(p.Parti.Angolari.size(), 1u);
    EXPECT_EQ(p.Parti.Angolari[0].Numero, 1);
    EXPECT_EQ(p.Parti.Bulloni[0].Numero, 2);
    EXPECT_DOUBLE_EQ(p.Parti.Bulloni[0].Serraggio, 30);
    // The L 120x12 alone: its hanging leg at 1.3598 of its net section.
    auto l120 = d;
    l120.Angolari = {{"L 120x12", 120, 12, 13}};
    const auto q = ProgettaSediaAngolare(l120);
    EXPECT_EQ(q.Errore, ERR_NessunaSediaAngolare);
    EXPECT_FALSE(q.Verificato());
    EXPECT_NEAR(rapporto(q, "Ala verticale della sedia a flessione sulla fila dei bulloni (sezione netta)"), 1.3598,
                5e-4);
    // Two beams, one on each flange, the panel's beta 1.4.
    auto due = d;
    due.DueAli = true, due.Beta = 1.4;
    const auto p2 = ProgettaSediaAngolare(due);
    ASSERT_TRUE(p2.Verificato()) << p2.Messaggio;
    EXPECT_DOUBLE_EQ(p2.Angolare.b, 150);
    EXPECT_NEAR(p2.FtAnimaTesa / 1e3, 283.79, 0.005);
    EXPECT_EQ(p2.Parti.Angolari[0].Numero, 2);
    EXPECT_EQ(p2.Parti.Bulloni[0].Numero, 4);
    // A HEB 140 is narrower than the plate; a flange 140 wide under a plate
    // 140 wide leaves the bolts 25 mm from its ends, under 1.2 d0.
    for (const double bp : {150.0, 120.0}) {
        auto x = d;
        x.Colonna = {"HEB 140", 140, 140, 7, 12, 12, 245.4e3};
        x.bp = bp;
        const auto r = ProgettaSediaAngolare(x);
        EXPECT_EQ(r.Errore, ERR_SpazioSediaAla) << bp;
        EXPECT_EQ(r.Messaggio, "I bulloni della sedia non trovano posto sull'ala della colonna ai lati dell'anima");
        EXPECT_FALSE(r.Verificato());
    }
    // On the web's two faces it is not this seat.
    auto web = d;
    web.DueLati = true;
    EXPECT_EQ(ProgettaSediaAngolare(web).Errore, ERR_DatiNonValidi);
    TDatiFlangia f;
    f.Trave = Ipe300();
    f.Colonna = Heb200();
    f.M = 60e6, f.V = 100e3;
    const auto pfl = ProgettaFlangia(f);
    ASSERT_TRUE(pfl.Verificato()) << pfl.Messaggio;
    EXPECT_DOUBLE_EQ(pfl.Spessore, 12);
    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneFlangiaSedia(dir / "flangia_ala_sedia.rtf", f, pfl, d, p));
    const auto rel = Paragrafi(dir / "flangia_ala_sedia.rtf");
    EXPECT_TRUE(Contiene(rel, "Flangia sull'ala della colonna con sedia"));
    EXPECT_TRUE(Contiene(rel, "Angolare L 150x15 (r 16 mm) lungo 200 mm, ala d'appoggio in alto, 2 bulloni in una fila "
                              "a g = 50 mm dal tallone, a 100 mm dalla punta dell'ala verticale, 55 mm dalle estremità, "
                              "passo 90 mm"));
    EXPECT_TRUE(Contiene(rel, "m = 26,1 mm, leff,1 = 164,0 mm, leff,2 = 173,2 mm, FT,Rd = 243,68 kN"));
    EXPECT_TRUE(Contiene(rel, "SEDIA VERIFICATA"));
    for (const auto& [nome, dati, esito] :
         {std::tuple{"SediaAla", d, p}, std::tuple{"SedieDueAli", due, p2}}) {
        const auto fogli = DisegnaSediaAngolare(dir / nome, dati, esito);
        ASSERT_EQ(fogli.size(), 1u);
        const auto e = controllo_dxf::Controlla(fogli[0]);
        if (!e.saltato) {
            EXPECT_TRUE(e.ok) << e.log;
        }
    }
}

TEST(UdfDesigners, PiastraDiBase)
{
    TDatiPiastraBase d;
    d.Colonna = Heb200();
    d.N = 500e3;
    d.V = 100e3;
    d.Bs = d.Ls = 1200;
    d.Spessori = {20};
    const auto p = ProgettaPiastraBase(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_NEAR(p.fjd, 28.33, 5e-3);
    EXPECT_NEAR(p.c, 35.11, 5e-3);
    EXPECT_NEAR(p.Aeff, 53956.0, 1.0);
    EXPECT_NEAR(p.NRd / 1e3, 1528.8, 0.05);
    // Under the Eurocodes the Italian annex's αcc 0.85 and γM0 1.05: the
    // same bearing strength, the same plate.
    {
        const TNormaUnioni ec(vantor::TNormativa::Eurocodici);
        const auto q = ProgettaPiastraBase(d);
        ASSERT_TRUE(q.Verificato()) << q.Messaggio;
        EXPECT_NEAR(q.fjd, 28.33, 5e-3);
        EXPECT_NEAR(q.c, 35.11, 5e-3);
        EXPECT_NEAR(q.NRd / 1e3, 1528.8, 0.05);
    }
    EXPECT_NEAR(p.Verifiche[0].Rapporto(), 0.3271, 5e-4);
    EXPECT_NEAR(p.Verifiche[1].Rapporto(), 0.3913, 5e-4);

    // The thinnest plate of the list: 10 mm at 500 kN, 30 mm at 2 000 kN.
    d.Spessori = TDatiPiastraBase{}.Spessori;
    EXPECT_DOUBLE_EQ(ProgettaPiastraBase(d).Spessore, 10);
    EXPECT_NEAR(ProgettaPiastraBase(d).NRd / 1e3, 836.14, 0.01);
    d.N = 2000e3;
    const auto t = ProgettaPiastraBase(d);
    EXPECT_DOUBLE_EQ(t.Spessore, 30);
    EXPECT_NEAR(t.NRd / 1e3, 2255.0, 0.05);
    // Beyond every plate, and in tension: refused in Italian.
    d.N = 5000e3;
    const auto r = ProgettaPiastraBase(d);
    EXPECT_FALSE(r.Verificato());
    EXPECT_EQ(r.Messaggio, "Nessuno spessore della piastra di base verifica l'unione");
    d.N = -10e3;
    const auto z = ProgettaPiastraBase(d);
    EXPECT_EQ(z.Errore, ERR_ColonnaInTrazione);
    EXPECT_TRUE(z.Verifiche.empty());

    // A plinth only 300 deep spreads the load over at most 600 x 700:
    // α 1.75, not 3. At 1 200 kN 20 mm held on α 3 (0.785) and does not
    // here (1.0326): 25 mm. A deep plinth keeps α 3.
    d.N = 1200e3;
    d.hSupporto = 300;
    d.Spessori = {20};
    const auto s = ProgettaPiastraBase(d);
    EXPECT_DOUBLE_EQ(s.Alfa, 1.75);
    EXPECT_NEAR(s.fjd, 16.5278, 5e-5);
    EXPECT_NEAR(s.NRd / 1e3, 1162.11, 5e-3);
    EXPECT_NEAR(s.Verifiche[0].Rapporto(), 1.0326, 5e-5);
    EXPECT_FALSE(s.Verificato());
    d.Spessori = TDatiPiastraBase{}.Spessori;
    const auto s25 = ProgettaPiastraBase(d);
    EXPECT_DOUBLE_EQ(s25.Spessore, 25);
    EXPECT_NEAR(s25.NRd / 1e3, 1401.13, 5e-3);
    d.hSupporto = 1000;
    EXPECT_DOUBLE_EQ(ProgettaPiastraBase(d).Alfa, 3);
    EXPECT_DOUBLE_EQ(ProgettaPiastraBase(d).Spessore, 20);
}

// Under an uplift the anchors beyond each flange bend the plate
// (piastra_base_sollevamento.py): 500 kN of compression with 100 kN of
// uplift takes 12 mm where the compression alone takes 10; the friction
// counts only the least compression; 600 kN of uplift is beyond the anchors.
TEST(UdfDesigners, PiastraDiBaseSollevamento)
{
    const struct {
        double Nmin, V;
        double spessore; // 0: refused
        std::size_t verifiche;
        double sollevamento, interazione, taglio;
    } casi[] = {{-100e3, 50e3, 12, 6, 0.8839, 0.4480, 0.3215},
                {-200e3, 50e3, 20, 6, 0.6364, 0.5745, 0.3215},
                {100e3, 100e3, 10, 3, 0, 0, 0.5697},
                {-600e3, 0, 0, 5, 1.0629, 0, 0}};
    for (const auto& c : casi) {
        TDatiPiastraBase d;
        d.Colonna = Heb200();
        d.N = 500e3, d.Nmin = c.Nmin, d.V = c.V;
        d.Bs = d.Ls = 1200;
        const auto p = ProgettaPiastraBase(d);
        ASSERT_EQ(p.Verifiche.size(), c.verifiche) << c.Nmin;
        if (c.spessore == 0) {
            EXPECT_EQ(p.Errore, ERR_NessunoSpessoreBase);
            EXPECT_FALSE(p.Verificato());
            EXPECT_NEAR(p.Verifiche[2].Rapporto(), c.sollevamento, 5e-4);
            continue;
        }
        ASSERT_TRUE(p.Verificato()) << c.Nmin << " " << p.Messaggio;
        EXPECT_DOUBLE_EQ(p.Spessore, c.spessore) << c.Nmin;
        EXPECT_NEAR(p.Verifiche[1].Rapporto(), c.taglio, 5e-4) << c.Nmin;
        if (c.verifiche == 6) {
            EXPECT_EQ(p.Verifiche[2].Nome, "Sollevamento: tirafondi e flessione della piastra");
            EXPECT_NEAR(p.Verifiche[2].Rapporto(), c.sollevamento, 5e-4) << c.Nmin;
            EXPECT_NEAR(p.Verifiche[3].Rapporto(), c.interazione, 5e-4) << c.Nmin;
            EXPECT_DOUBLE_EQ(p.mTirafondi, 50);
            EXPECT_DOUBLE_EQ(p.LeffTirafondi, 150);
            EXPECT_NEAR(p.NtRd / 1e3, c.spessore == 12 ? 113.14 : 314.29, 5e-3);
            EXPECT_NEAR(p.VRd / 1e3, 155.55, 5e-3);
            if (c.spessore == 12) {
                EXPECT_NEAR(p.FTRd / 1e3, 56.57, 5e-3);
            } else {
                // The column's welds: 100 kN on each flange's 355 mm, the
                // shear on the web's 2 x 134 mm, each on 3 mm throats.
                EXPECT_EQ(p.Verifiche[4].Nome, "Saldature delle ali della colonna (per mm)");
                EXPECT_NEAR(p.Verifiche[4].Sollecitazione, 281.69, 5e-3);
                EXPECT_NEAR(p.Verifiche[4].Resistenza, 700.97, 5e-3);
                EXPECT_EQ(p.Verifiche[5].Nome, "Saldature dell'anima della colonna (per mm)");
                EXPECT_NEAR(p.Verifiche[5].Sollecitazione, 186.57, 5e-3);
                EXPECT_DOUBLE_EQ(p.SaldaturaAla, 3);
                EXPECT_DOUBLE_EQ(p.SaldaturaAnima, 3);
            }
        }
    }
}

// A welded I of thin flanges (100 x 4) on the same plate: each flange,
// 104.76 kN in tension, bounds its side's pull; 200 kN of uplift holds on
// 20 mm by the flanges (0.9545, the plate alone 0.6364), 250 kN on no
// thickness (piastra_base_sollevamento.py).
TEST(UdfDesigners, PiastraDiBaseAlaDellaColonnaTesa)
{
    for (const auto& [Nt, spessore, rapporto] : {std::tuple{200e3, 20.0, 0.9545}, std::tuple{250e3, 0.0, 1.1932}}) {
        TDatiPiastraBase d;
        d.Colonna = {"I 200x100x4x4", 200, 100, 4, 4, 0, 0};
        d.N = 100e3, d.Nmin = -Nt;
        d.Bs = d.Ls = 1200;
        const auto p = ProgettaPiastraBase(d);
        ASSERT_GE(p.Verifiche.size(), 3u);
        EXPECT_EQ(p.Verifiche[2].Nome, "Sollevamento: tirafondi e flessione della piastra");
        EXPECT_NEAR(p.Verifiche[2].Rapporto(), rapporto, 5e-4) << Nt;
        EXPECT_NEAR(p.FTRd, 104761.9, 0.05) << Nt;
        EXPECT_EQ(p.Verificato(), spessore > 0) << Nt;
        if (spessore > 0)
            EXPECT_DOUBLE_EQ(p.Spessore, spessore);
        else
            EXPECT_EQ(p.Errore, ERR_NessunoSpessoreBase);
    }
}

// A fixed base under the column's moment with each of its two axial forces
// (piastra_base_sollevamento.py, Table 6.7): the lesser compression
// governs; a weak-axis moment is refused.
TEST(UdfDesigners, PiastraDiBaseIncastrata)
{
    const struct {
        double Nmin, M, Mdebole;
        std::size_t verifiche, momento;
        double rapporto, interazione;
    } casi[] = {{200e3, 50e6, 0, 6, 2, 0.8266, 0.6502}, {-50e3, 30e6, 0, 7, 3, 0.9086, 0.6828}, {200e3, 50e6, 10e6, 0, 0, 0, 0}};
    for (const auto& c : casi) {
        TDatiPiastraBase d;
        d.Colonna = Heb200();
        d.N = 500e3, d.Nmin = c.Nmin, d.V = 50e3, d.M = c.M, d.Mdebole = c.Mdebole;
        d.Bs = d.Ls = 1200;
        const auto p = ProgettaPiastraBase(d);
        if (c.verifiche == 0) {
            EXPECT_EQ(p.Errore, ERR_MomentoAsseDebole);
            EXPECT_FALSE(p.Verificato());
            EXPECT_TRUE(p.Verifiche.empty());
            continue;
        }
        ASSERT_TRUE(p.Verificato()) << p.Messaggio;
        EXPECT_DOUBLE_EQ(p.Spessore, 20);
        ASSERT_EQ(p.Verifiche.size(), c.verifiche);
        EXPECT_EQ(p.Verifiche[c.momento].Nome, "Momento e sforzo normale alla base");
        EXPECT_NEAR(p.Verifiche[c.momento].Sollecitazione, c.rapporto, 5e-4);
        EXPECT_EQ(p.Verifiche[c.momento + 1].Nome, "Tirafondi a taglio e trazione");
        EXPECT_NEAR(p.Verifiche[c.momento + 1].Sollecitazione, c.interazione, 5e-4);
        EXPECT_NEAR(p.FCRd / 1e3, 652.40, 5e-3);
        EXPECT_DOUBLE_EQ(p.zT, 150);
        EXPECT_DOUBLE_EQ(p.zC, 92.5);
    }
}

// The moment of the other sign on the shear row alone (flangia_estesa.py):
// 40 kN·m holds at 15 mm, 60 kN·m takes 20 mm, 80 kN·m no plate.
TEST(UdfDesigners, FlangiaMomentoDiSegnoOpposto)
{
    const struct {
        double Mopposto, spessore, rapporto, MRd;
    } casi[] = {{40e6, 15, 0.7899, 50.64}, {60e6, 20, 0.9235, 64.97}, {80e6, 0, 0, 0}};
    for (const auto& c : casi) {
        TDatiFlangia d;
        d.Trave = Ipe300();
        d.M = 80e6, d.V = 100e3, d.Mopposto = c.Mopposto;
        const auto p = ProgettaFlangia(d);
        if (c.spessore == 0) {
            EXPECT_EQ(p.Errore, ERR_NessunoSpessoreFlangia);
            EXPECT_FALSE(p.Verificato());
            EXPECT_NEAR(p.MRdOpposto / 1e6, 71.87, 5e-3);
            continue;
        }
        ASSERT_TRUE(p.Verificato()) << p.Messaggio;
        EXPECT_DOUBLE_EQ(p.Spessore, c.spessore);
        ASSERT_EQ(p.Verifiche.size(), 4u);
        EXPECT_EQ(p.Verifiche[3].Nome, "Momento di segno opposto, fila inferiore tesa");
        EXPECT_NEAR(p.Verifiche[3].Rapporto(), c.rapporto, 5e-4);
        EXPECT_NEAR(p.MRdOpposto / 1e6, c.MRd, 5e-3);
        EXPECT_NEAR(p.h3, 254.65, 1e-9);
    }
}

// The braces' connection at a base (collegamento_controventi.py): an angle
// in tension by its net section, one in compression by its gusset's
// buckling, one whose push thickens the gusset, two on one gusset, one no
// layout holds and one too flat for a gusset.
TEST(UdfDesigners, CollegamentoControventi)
{
    const auto angolare = [](double b, double t, double alzo, double Nmax, double Nmin) {
        TDatiControvento c;
        c.b = c.h = b, c.t = t, c.Alzo = alzo, c.Nmax = Nmax, c.Nmin = Nmin;
        return c;
    };
    const TDatiControvento A = angolare(100, 10, 70, 300e3, -50e3), B = angolare(80, 8, 45, 50e3, -200e3);
    const struct {
        std::vector<TDatiControvento> c;
        double tMin, tPiastra;
        double spessore;
        std::vector<int> bulloni, diametri;
        const char* governa;
        double rapporto;
    } casi[] = {
        {{A}, 10, 12, 10, {4}, {20}, "Controvento 1: sezione netta dell'angolare", 0.9361},
        {{B}, 8, 20, 8, {4}, {20}, "Controvento 1: instabilità del fazzoletto compresso", 0.8653},
        {{angolare(100, 10, 45, 50e3, -350e3)}, 8, 20, 10, {4}, {24},
         "Controvento 1: instabilità del fazzoletto compresso", 0.9719},
        {{A, B}, 10, 12, 10, {4, 3}, {20, 20}, "Controvento 1: sezione netta dell'angolare", 0.9361},
    };
    for (const auto& k : casi) {
        TDatiCollegamentoControventi d;
        d.Controventi = k.c, d.tMin = k.tMin, d.tPiastra = k.tPiastra;
        const auto p = ProgettaCollegamentoControventi(d);
        ASSERT_TRUE(p.Verificato()) << k.governa;
        EXPECT_EQ(p.Spessore, k.spessore);
        ASSERT_EQ(p.Controventi.size(), k.bulloni.size());
        for (std::size_t i = 0; i < k.bulloni.size(); ++i) {
            EXPECT_EQ(p.Controventi[i].NumBulloni, k.bulloni[i]) << k.governa << i;
            EXPECT_EQ(p.Controventi[i].Diametro, k.diametri[i]) << k.governa << i;
        }
        ASSERT_NE(p.Governante(), nullptr);
        EXPECT_EQ(p.Governante()->Nome, k.governa);
        EXPECT_NEAR(p.Governante()->Rapporto(), k.rapporto, 5e-5);
    }
    // The first case's layout and its gusset in figures.
    TDatiCollegamentoControventi d;
    d.Controventi = {A}, d.tMin = 10, d.tPiastra = 12;
    const auto p = ProgettaCollegamentoControventi(d);
    const auto& g = p.Controventi[0];
    EXPECT_EQ(g.e1, 45);
    EXPECT_EQ(g.p1, 70);
    EXPECT_NEAR(g.s, 84.482, 1e-3);
    EXPECT_NEAR(g.bw, 242.487, 1e-3);
    EXPECT_NEAR(g.Lw, 258.049, 1e-3);
    EXPECT_EQ(g.a, 3);
    const auto whitmore = std::find_if(p.Verifiche.begin(), p.Verifiche.end(),
                                       [](const TVerifica& v) { return v.Nome.find("Whitmore") != std::string::npos; });
    ASSERT_NE(whitmore, p.Verifiche.end());
    EXPECT_NEAR(whitmore->Resistenza, 635085.30, 0.01);
    // An angle too small for any layout; a brace nearly flat on the plate.
    d.Controventi = {angolare(50, 5, 45, 400e3, -10e3)};
    const auto q = ProgettaCollegamentoControventi(d);
    EXPECT_FALSE(q.Verificato());
    EXPECT_EQ(q.Errore, ERR_NessunCollegamentoControvento);
    EXPECT_EQ(q.Messaggio, "Nessun numero di bulloni e nessuno spessore del fazzoletto verificano il collegamento del "
                           "controvento");
    d.Controventi = {angolare(100, 10, 5, 100e3, -100e3)};
    EXPECT_EQ(ProgettaCollegamentoControventi(d).Errore, ERR_DatiNonValidi);
}

// The concrete round the anchors of a HEB 200 base under 100 kN of uplift
// and 50 kN of shear on a plinth 1200 x 1200 x 1000 (calcestruzzo_tirafondi.py):
// 400 mm deep every check holds (the edge in shear governs), 100 mm deep the
// cone of the four fails and the base is refused; on a narrow plinth the side
// blows out; no depth given, the plate
// alone is verified and the concrete is flagged as left to check. Under
// compression alone with the shear within the friction nothing loads the
// concrete.
TEST(UdfDesigners, CalcestruzzoDeiTirafondi)
{
    TDatiPiastraBase b;
    b.Colonna = Heb200();
    b.N = 500e3, b.Nmin = -100e3, b.V = 50e3, b.Bs = b.Ls = 1200, b.hSupporto = 1000, b.hef = 400;
    auto p = ProgettaPiastraBase(b);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_FALSE(p.CalcestruzzoDaVerificare);
    const auto voce = [&](const TPiastraBase& q, const std::string& nome) -> const TVerifica* {
        for (const auto& v : q.Verifiche)
            if (v.Nome == nome)
                return &v;
        return nullptr;
    };
    const struct {
        const char* nome;
        double resistenza;
    } attesi[] = {{"Calcestruzzo: cono dei quattro tirafondi tesi", 252186.07},
                  {"Calcestruzzo: cono dei tirafondi tesi di un lato", 199647.31},
                  {"Calcestruzzo: sfilamento del tirafondo", 58157.95},
                  {"Calcestruzzo: pry-out dei tirafondi", 504372.14},
                  {"Calcestruzzo: rottura del bordo a taglio", 73202.71}};
    for (const auto& a : attesi) {
        const auto* v = voce(p, a.nome);
        ASSERT_NE(v, nullptr) << a.nome;
        EXPECT_NEAR(v->Resistenza, a.resistenza, 0.01) << a.nome;
    }
    ASSERT_NE(voce(p, "Calcestruzzo: trazione e taglio"), nullptr);
    EXPECT_NEAR(voce(p, "Calcestruzzo: trazione e taglio")->Sollecitazione, 0.8463, 5e-5);
    EXPECT_EQ(voce(p, "Calcestruzzo: rottura laterale (blow-out)"), nullptr);
    b.hef = 100;
    p = ProgettaPiastraBase(b);
    EXPECT_FALSE(p.Verificato());
    EXPECT_EQ(p.Errore, ERR_CalcestruzzoTirafondi);
    EXPECT_NEAR(voce(p, "Calcestruzzo: cono dei quattro tirafondi tesi")->Resistenza, 98888.89, 0.01);
    b.hef = 0;
    p = ProgettaPiastraBase(b);
    EXPECT_TRUE(p.Verificato());
    EXPECT_TRUE(p.CalcestruzzoDaVerificare);
    EXPECT_EQ(voce(p, "Calcestruzzo: cono dei quattro tirafondi tesi"), nullptr);
    // Deeper than the plinth less 50 mm: not verified.
    b.hef = 960;
    EXPECT_FALSE(ProgettaPiastraBase(b).Verificato());
    b.hef = 0, b.Nmin = 300e3, b.V = 50e3;
    EXPECT_FALSE(ProgettaPiastraBase(b).CalcestruzzoDaVerificare);
    // On a plinth 500 x 600 the anchors stand 150 from its edges, nearer
    // than hef / 2: the side blows out.
    b.Nmin = -100e3, b.hef = 400, b.Bs = 500, b.Ls = 600;
    p = ProgettaPiastraBase(b);
    ASSERT_NE(voce(p, "Calcestruzzo: rottura laterale (blow-out)"), nullptr);
    EXPECT_NEAR(voce(p, "Calcestruzzo: rottura laterale (blow-out)")->Resistenza, 84815.57, 0.01);
}

// The gusset beside the column (fazzoletto_accanto_colonna.py): a HEB 200,
// its flange's face 100 from the axis, 15 thick. The brace clears the face
// and the Whitmore width lies whole in the gusset, so the bolts move out;
// the gusset's rectangle is welded to the plate (the horizontal share) and
// to the column (the vertical one with the moment of its offset from the
// working point); the buckling length runs back to the nearer welded edge.
// A brace nearly along the column leaves no room: data not valid.
// The brace's own end shear, its direction to the gusset's plane not
// known, taken in the plane and square to it
// (riferimenti/taglio_estremita_controventi.py).
TEST(UdfDesigners, TaglioDEstremitaDelControvento)
{
    TDatiControvento c;
    c.b = c.h = 100, c.t = 10, c.Alzo = 70, c.Nmax = 300e3, c.Nmin = -50e3, c.V = 3000;
    TDatiCollegamentoControventi d;
    d.Controventi = {c}, d.tMin = 10, d.tPiastra = 12, d.Faccia = 100, d.tAla = 15;
    const auto p = ProgettaCollegamentoControventi(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_EQ(p.Spessore, 10);
    EXPECT_EQ(p.Controventi[0].NumBulloni, 4);
    EXPECT_EQ(p.Controventi[0].Diametro, 20);
    EXPECT_EQ(p.Controventi[0].aColonna, 3);
    const auto voce = [&](const std::string& nome) {
        const auto v = std::find_if(p.Verifiche.begin(), p.Verifiche.end(),
                                    [&](const TVerifica& x) { return x.Nome == "Controvento 1: " + nome; });
        EXPECT_NE(v, p.Verifiche.end()) << nome;
        return v != p.Verifiche.end() ? *v : TVerifica{};
    };
    EXPECT_NEAR(voce("taglio dei bulloni").Sollecitazione, 75003.7499, 1e-3);
    EXPECT_NEAR(voce("rifollamento dell'angolare sotto il taglio d'estremità").Resistenza, 130303.03, 0.01);
    EXPECT_NEAR(voce("rifollamento del fazzoletto sotto il taglio d'estremità").Resistenza, 172000.00, 0.01);
    EXPECT_NEAR(voce("taglio e trazione dei bulloni (taglio d'estremità fuori piano)").Sollecitazione, 0.80099,
                1e-5);
    EXPECT_NEAR(voce("punzonamento sotto il taglio d'estremità fuori piano").Resistenza, 204091.68, 0.01);
    EXPECT_NEAR(voce("flessione dell'ala dell'angolare (T-stub, taglio d'estremità fuori piano)").Resistenza,
                87301.59, 0.01);
    EXPECT_NEAR(voce("saldature del fazzoletto alla piastra").Sollecitazione, 0.23949, 5e-5);
    EXPECT_NEAR(voce("saldature del fazzoletto alla colonna").Sollecitazione, 0.35176, 5e-5);
    EXPECT_NEAR(voce("sezione del fazzoletto lungo la colonna (taglio d'estremità fuori piano)").Sollecitazione,
                0.32832, 5e-5);
    // Without the shear the column's fillets were at 0.2675. At 30 kN the
    // gusset bent out of its plane needs 12 mm; at 150 kN nothing holds.
    d.Controventi[0].V = 30000;
    const auto q = ProgettaCollegamentoControventi(d);
    ASSERT_TRUE(q.Verificato()) << q.Messaggio;
    EXPECT_EQ(q.Spessore, 12);
    const auto f = std::find_if(q.Verifiche.begin(), q.Verifiche.end(), [](const TVerifica& x) {
        return x.Nome == "Controvento 1: sezione del fazzoletto lungo la colonna (taglio d'estremità fuori piano)";
    });
    ASSERT_NE(f, q.Verifiche.end());
    EXPECT_NEAR(f->Sollecitazione, 0.94783, 5e-5);
    d.Controventi[0].V = 150000;
    const auto n = ProgettaCollegamentoControventi(d);
    EXPECT_FALSE(n.Verificato());
    EXPECT_EQ(n.Errore, ERR_NessunCollegamentoControvento);
    // The report gives the shear and how it was taken.
    d.Controventi[0].V = 3000;
    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneCollegamentoControventi(dir / "taglio.rtf", d, p));
    const auto rc = Paragrafi(dir / "taglio.rtf");
    EXPECT_TRUE(Contiene(rc, "taglio d'estremità 3,00 kN"));
    EXPECT_TRUE(Contiene(rc, "preso sia nel piano del fazzoletto sia ortogonale ad esso"));
    EXPECT_TRUE(Contiene(rc, "UNIONE VERIFICATA"));
    fs::remove(dir / "taglio.rtf");
    d.Controventi[0].V = -1;
    EXPECT_EQ(ProgettaCollegamentoControventi(d).Errore, ERR_DatiNonValidi);
}

// The braces' connection already made, checked under other forces
// (riferimenti/piastra_base_esistente.py, second part): at the design's own
// forces every check and value as the design's; at 400 kN of pull the bolts,
// their number and the throats as made, take hypot(100, 0.75) kN each; over
// FC 1.35 their shear resistance is 69.689 kN. A connection not designed,
// or bolts' factor below 1, is not computed.
TEST(UdfDesigners, CollegamentoControventiFattoVerificato)
{
    TDatiControvento c;
    c.b = c.h = 100, c.t = 10, c.Alzo = 70, c.Nmax = 300e3, c.Nmin = -50e3, c.V = 3000;
    TDatiCollegamentoControventi d;
    d.Controventi = {c}, d.tMin = 10, d.tPiastra = 12, d.Faccia = 100, d.tAla = 15;
    const auto p = ProgettaCollegamentoControventi(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    auto v = VerificaCollegamentoControventi(d, p.Spessore, p.Controventi);
    ASSERT_TRUE(v.Calcolata) << v.Messaggio;
    ASSERT_EQ(v.Verifiche.size(), p.Verifiche.size());
    for (std::size_t k = 0; k < v.Verifiche.size(); ++k) {
        EXPECT_EQ(v.Verifiche[k].Nome, p.Verifiche[k].Nome);
        EXPECT_DOUBLE_EQ(v.Verifiche[k].Sollecitazione, p.Verifiche[k].Sollecitazione) << v.Verifiche[k].Nome;
        EXPECT_DOUBLE_EQ(v.Verifiche[k].Resistenza, p.Verifiche[k].Resistenza) << v.Verifiche[k].Nome;
    }
    EXPECT_TRUE(v.Soddisfatta());
    EXPECT_DOUBLE_EQ(v.Rapporto, p.Governante()->Rapporto());
    const auto voce = [](const TVerificaUnione& x, const std::string& nome) {
        const auto i = std::find_if(x.Verifiche.begin(), x.Verifiche.end(),
                                    [&](const TVerifica& y) { return y.Nome == "Controvento 1: " + nome; });
        return i != x.Verifiche.end() ? *i : TVerifica{};
    };
    auto forte = d;
    forte.Controventi[0].Nmax = 400e3;
    v = VerificaCollegamentoControventi(forte, p.Spessore, p.Controventi);
    ASSERT_TRUE(v.Calcolata) << v.Messaggio;
    EXPECT_NEAR(voce(v, "taglio dei bulloni").Sollecitazione, 100002.8125, 1e-3);
    EXPECT_NEAR(voce(v, "taglio dei bulloni").Resistenza, 94080, 1e-6);
    EXPECT_FALSE(v.Soddisfatta());
    // The welds as made: their ratio grows with the force.
    EXPECT_GT(voce(v, "saldature del fazzoletto alla colonna").Sollecitazione,
              voce(VerificaCollegamentoControventi(d, p.Spessore, p.Controventi), "saldature del fazzoletto alla colonna")
                  .Sollecitazione);
    forte.FCBulloni = 1.35;
    v = VerificaCollegamentoControventi(forte, p.Spessore, p.Controventi);
    ASSERT_TRUE(v.Calcolata);
    EXPECT_NEAR(voce(v, "taglio dei bulloni").Resistenza, 69688.89, 0.01);
    auto nessuno = p.Controventi;
    nessuno[0].NumBulloni = 0;
    EXPECT_FALSE(VerificaCollegamentoControventi(d, p.Spessore, nessuno).Calcolata);
    EXPECT_FALSE(VerificaCollegamentoControventi(d, p.Spessore, {}).Calcolata);
    EXPECT_FALSE(VerificaCollegamentoControventi(d, 0, p.Controventi).Calcolata);
    forte.FCBulloni = 0.9;
    EXPECT_FALSE(VerificaCollegamentoControventi(forte, p.Spessore, p.Controventi).Calcolata);
}

// A brace under the beam of an end plate on a column's web: its gusset on
// the beam's flange and the web (flangia_anima_controvento.py), its
// horizontal share and that share's moment about the beam's axis on the
// plate; the web under the gusset's weld (anima_sotto_fazzoletti.py).
// An IPE 300's end plate on a HEB 200's flange with an L 80x8 at 45° under
// the beam (flangia_ala_controvento.py): the gusset in the web's plane on
// the beam's flange and the column's flange face, 100 from the axis (10 mm,
// 3 M24, 305 by 405); the plate 12 mm under the brace's 77.78 kN and its
// moment; the column's web under the weld's half, the flange's strips for
// the end shear's moment. A brace on the extension's side takes a flush
// plate; a beam on each flange takes the braces of both.
TEST(UdfDesigners, FlangiaSullAlaConControvento)
{
    TDatiFlangiaControvento d;
    d.Flangia.Trave = Ipe300();
    d.Flangia.Colonna = Heb200();
    d.Flangia.M = 30e6, d.Flangia.V = 100e3;
    TDatiControvento c;
    c.b = c.h = 80, c.t = 8, c.Alzo = -45, c.Nmax = 50e3, c.Nmin = -100e3, c.V = 10e3;
    d.Controventi = {c}, d.Facce = {0}, d.tMin = 8;
    const auto p = ProgettaFlangiaControvento(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_NEAR(p.H[0], 77781.7459, 1e-3);
    EXPECT_NEAR(p.MH[0], 11667261.89, 0.01);
    EXPECT_EQ(p.Controvento.Spessore, 10);
    const auto& g = p.Controvento.Controventi[0];
    EXPECT_EQ(g.NumBulloni, 3);
    EXPECT_EQ(g.Diametro, 24);
    EXPECT_EQ(g.Lw, 305);
    EXPECT_EQ(g.Lv, 405);
    EXPECT_NEAR(g.MColonna, 11225230.87, 0.01);
    EXPECT_NEAR(g.MFuoriColonna, 1437436.87, 0.01);
    EXPECT_DOUBLE_EQ(p.Flangia.Spessore, 12);
    EXPECT_NEAR(p.Flangia.MRd / 1e6, 69.443, 5e-4);
    const auto voce = [&](const std::string& nome) {
        const auto it =
            std::find_if(p.Verifiche.begin(), p.Verifiche.end(), [&](const TVerifica& v) { return v.Nome == nome; });
        return it == p.Verifiche.end() ? -1.0 : it->Rapporto();
    };
    EXPECT_NEAR(voce("Interazione di momento e sforzo normale"), 0.907462, 5e-6);
    EXPECT_NEAR(voce("Interazione di momento di segno opposto e sforzo normale"), 0.580440, 5e-6);
    const auto& w = p.Anima[0];
    ASSERT_TRUE(w.Presente);
    EXPECT_FALSE(p.Anima[1].Presente);
    EXPECT_NEAR(w.F, 41574.93, 0.01);
    EXPECT_NEAR(w.b1, 367.5, 1e-9);
    EXPECT_NEAR(w.P, 435087.81, 0.01);
    EXPECT_NEAR(w.CRd, 11933035.71, 0.01);
    EXPECT_NEAR(voce("Colonna sotto la trave sotto le saldature dei fazzoletti sull'ala (spinta di metà saldatura "
                     "sull'anima e momento fuori piano)"),
                0.216014, 5e-6);
    EXPECT_TRUE(p.Parziale.empty());
    // On a column that ends at the node the gusset's height on its flange
    // is left to check apart.
    auto fine = d;
    fine.Flangia.ColonnaInterrotta = true;
    EXPECT_EQ(ProgettaFlangiaControvento(fine).Parziale, kAltezzaFazzolettoAlaDaVerificare);
    // The brace over the beam where the extension is: a flush plate, its
    // rows on the column's flange the first as an end row at the beam's
    // top (flangia_rasa_ala_controvento.py), 15 mm.
    auto sopra = d;
    sopra.Controventi[0].Alzo = 45;
    const auto q = ProgettaFlangiaControvento(sopra);
    ASSERT_TRUE(q.Verificato()) << q.Messaggio;
    EXPECT_TRUE(q.DatiFlangia.Rasa);
    EXPECT_TRUE(q.Flangia.Rasa);
    EXPECT_EQ(q.Flangia.PassoRasa, 70);
    EXPECT_DOUBLE_EQ(q.Flangia.Spessore, 15);
    EXPECT_NEAR(q.Flangia.Fr1Colonna / 1e3, 225.675, 5e-3);
    EXPECT_NEAR(q.Flangia.Fr2Colonna / 1e3, 243.675, 5e-3);
    EXPECT_NEAR(q.Flangia.GruppoColonna / 1e3, 371.060, 5e-3);
    EXPECT_NEAR(q.Flangia.Fr1 / 1e3, 198.860, 5e-3);
    EXPECT_NEAR(q.Flangia.Fr2 / 1e3, 83.163, 5e-3);
    EXPECT_NEAR(q.Flangia.MRd / 1e6, 62.978, 5e-4);
    const auto voceQ = [&](const std::string& nome) {
        const auto it =
            std::find_if(q.Verifiche.begin(), q.Verifiche.end(), [&](const TVerifica& v) { return v.Nome == nome; });
        return it == q.Verifiche.end() ? -1.0 : it->Rapporto();
    };
    EXPECT_NEAR(voceQ("Interazione di momento e sforzo normale"), 0.937414, 5e-6);
    EXPECT_NEAR(voceQ("Interazione di momento di segno opposto e sforzo normale"), 0.506197, 5e-6);
    {
        const fs::path dq = Cartella();
        // The plate's sheet and the gusset's.
        const auto fogli = DisegnaFlangiaControvento(dq / "FlangiaRasaAlaControvento", sopra, q);
        ASSERT_EQ(fogli.size(), 2u);
        for (const auto& f : fogli) {
            const auto esito = controllo_dxf::Controlla(f);
            if (!esito.saltato) {
                EXPECT_TRUE(esito.ok) << esito.log;
            }
        }
    }
    // Another face's brace without a beam there: not this joint.
    auto altra = d;
    altra.Controventi.push_back(c), altra.Facce.push_back(1);
    EXPECT_EQ(ProgettaFlangiaControvento(altra).Errore, ERR_DatiNonValidi);
    // A beam on each flange, each with its brace below: the plates for the
    // larger face's share; the other beam's moment widened by its own.
    altra.Flangia.DueAli = true;
    const auto r2 = ProgettaFlangiaControvento(altra);
    ASSERT_TRUE(r2.Verificato()) << r2.Messaggio;
    EXPECT_NEAR(r2.DatiFlangia.MAltraMax, 11667261.89, 0.01);
    EXPECT_NEAR(r2.DatiFlangia.MAltraMin, -11667261.89, 0.01);
    EXPECT_NEAR(r2.Anima[0].F, 41574.93, 0.01);
    EXPECT_NEAR(r2.Flangia.Beta, 2.0, 1e-12);
    EXPECT_NEAR(r2.Anima[0].P, 247405.32, 0.01);
    const fs::path dir = Cartella();
    for (const auto& [nome, dati, esito] : {std::tuple{"FlangiaAlaControvento", d, p},
                                             std::tuple{"FlangeAliControventi", altra, r2}}) {
        ASSERT_TRUE(RelazioneFlangiaControvento(dir / (std::string(nome) + ".rtf"), dati, esito));
        const auto rel = Paragrafi(dir / (std::string(nome) + ".rtf"));
        EXPECT_TRUE(Contiene(rel, dati.Flangia.DueAli ? "Flange sulle due ali della colonna con controventi"
                                                      : "Flangia sull'ala della colonna con controvento"));
        EXPECT_TRUE(Contiene(rel, std::string("Sotto la trave: beff = 367,5 mm, Lv = 405 mm, F = 41,57 kN, P = ") +
                                      (dati.Flangia.DueAli ? "247,41" : "435,09") + " kN"));
        EXPECT_TRUE(Contiene(rel, "UNIONE VERIFICATA"));
        const auto fogli = DisegnaFlangiaControvento(dir / nome, dati, esito);
        ASSERT_EQ(fogli.size(), 2u);
        for (const auto& f : fogli) {
            const auto e = controllo_dxf::Controlla(f);
            if (!e.saltato) {
                EXPECT_TRUE(e.ok) << e.log;
            }
        }
    }
}

TEST(UdfDesigners, FlangiaSullAnimaConControvento)
{
    TDatiFlangiaControvento d;
    d.Flangia.Trave = Ipe300();
    d.Flangia.Colonna = {"HEB 300", 300, 300, 11, 19, 27, 1869e3};
    d.Flangia.SullAnima = true;
    d.Flangia.ForzeColonna[0].N = -800e3;
    d.Flangia.M = 30e6, d.Flangia.V = 100e3;
    TDatiControvento c;
    c.b = c.h = 80, c.t = 8, c.Alzo = -45, c.Nmax = 50e3, c.Nmin = -100e3;
    d.Controventi = {c}, d.Facce = {0}, d.tMin = 8;
    const auto p = ProgettaFlangiaControvento(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_NEAR(p.H[0], 70710.6781, 1e-3);
    EXPECT_NEAR(p.MH[0], 10606601.72, 0.1);
    EXPECT_DOUBLE_EQ(p.H[1], 0);
    // The plate's forces: the push the larger size, the moment both ways.
    EXPECT_NEAR(p.DatiFlangia.N, -70710.6781, 1e-3);
    EXPECT_NEAR(p.DatiFlangia.M, 30e6 + 10606601.72, 0.1);
    EXPECT_NEAR(p.DatiFlangia.Mopposto, 10606601.72, 0.1);
    EXPECT_EQ(p.Controvento.Spessore, 8);
    ASSERT_EQ(p.Controvento.Controventi.size(), 1u);
    const auto& g = p.Controvento.Controventi[0];
    EXPECT_EQ(g.NumBulloni, 2);
    EXPECT_EQ(g.Diametro, 20);
    EXPECT_NEAR(g.s, 121.0624, 1e-4);
    EXPECT_NEAR(g.bw, 80.829038, 1e-6);
    EXPECT_NEAR(g.Lm, 88.933984, 1e-6);
    EXPECT_EQ(g.Lw, 190);
    EXPECT_EQ(g.Lv, 200);
    EXPECT_EQ(g.a, 3);
    EXPECT_EQ(g.aColonna, 3);
    const auto voce = [&](const std::string& nome) {
        return std::find_if(p.Verifiche.begin(), p.Verifiche.end(), [&](const TVerifica& v) { return v.Nome == nome; });
    };
    const struct {
        const char* nome;
        double rapporto, tolleranza;
    } casi[] = {
        {"Controvento 1: instabilità del fazzoletto compresso", 100e3 / 102911.19, 1e-6},
        {"Controvento 1: trazione del fazzoletto (larghezza di Whitmore)", 0.343153, 5e-6},
        {"Controvento 1: rottura a blocco del fazzoletto", 0.252031, 5e-6},
        {"Controvento 1: saldature del fazzoletto alla colonna", 0.262484, 5e-6},
        {"Controvento 1: saldature del fazzoletto alla piastra", 0.274118, 5e-6},
        {"Interazione di momento e sforzo normale", 0.947098, 5e-6},
    };
    for (const auto& k : casi) {
        ASSERT_NE(voce(k.nome), p.Verifiche.end()) << k.nome;
        EXPECT_NEAR(voce(k.nome)->Rapporto(), k.rapporto, k.tolleranza) << k.nome;
    }
    EXPECT_EQ(p.Flangia.Spessore, 15);
    EXPECT_NEAR(p.Flangia.MRd / 1e6, 65.2239, 5e-4);
    // The web under the gusset: half the weld pushing 2.92 kN on 24.83 kN.
    const auto anima = voce("Anima della colonna sotto la trave, inflessa dalle saldature dei fazzoletti (spinta di "
                            "metà saldatura, linee di plasticizzazione)");
    ASSERT_NE(anima, p.Verifiche.end());
    EXPECT_NEAR(anima->Sollecitazione, 2916.8155, 1e-3);
    EXPECT_NEAR(anima->Resistenza, 24832.50, 0.01);
    EXPECT_NEAR(anima->Rapporto(), 0.117459, 5e-6);
    EXPECT_NEAR(p.mplAnima, 7620.9314, 5e-4);
    EXPECT_NEAR(p.Anima[0].b1, 16.485281, 1e-6);
    EXPECT_FALSE(p.Anima[1].Presente);
    EXPECT_TRUE(p.Parziale.empty());
    // The report: the gusset on the flange and the web, the shares, the
    // web under the gusset; each part verified, then the joint.
    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneFlangiaControvento(dir / "flangia_anima_controvento.rtf", d, p));
    const auto rel = Paragrafi(dir / "flangia_anima_controvento.rtf");
    EXPECT_TRUE(Contiene(rel, "saldato all'ala della trave e all'anima della colonna (a 5,5 mm dall'asse della colonna)"));
    EXPECT_TRUE(Contiene(rel, "Quota orizzontale dei controventi sulla trave"));
    EXPECT_TRUE(Contiene(rel, "Estensione della flangia sopra la trave"));
    EXPECT_TRUE(Contiene(rel, "Sotto la trave: b1 = 16,5 mm, Lv = 200 mm, F = 2,92 kN, P = 24,83 kN"));
    EXPECT_EQ(std::count(rel.begin(), rel.end(), std::string("FAZZOLETTI VERIFICATI")), 1);
    EXPECT_EQ(std::count(rel.begin(), rel.end(), std::string("FLANGIA VERIFICATA")), 1);
    EXPECT_EQ(std::count(rel.begin(), rel.end(), std::string("UNIONE VERIFICATA")), 1);
    EXPECT_EQ(rel.back(), "UNIONE VERIFICATA");
    EXPECT_FALSE(Contiene(rel, "IN PARTE"));
    const auto fogli = DisegnaFlangiaControvento(dir / "FlangiaAnimaControvento", d, p);
    ASSERT_EQ(fogli.size(), 2u);
    for (const auto& f : fogli) {
        const auto esito = controllo_dxf::Controlla(f);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
    // On the web's two faces, an L 80x8 at 60° pushing 80 kN on the other:
    // its share 40 kN and 6 kN m; the plates both take the larger face's,
    // the web's unbalance both faces' moments.
    auto due = d;
    due.Flangia.DueLati = true;
    auto c2 = c;
    c2.Alzo = -60, c2.Nmax = 0, c2.Nmin = -80e3;
    due.Controventi.push_back(c2), due.Facce.push_back(1);
    const auto q = ProgettaFlangiaControvento(due);
    EXPECT_NEAR(q.H[0], 70710.6781, 1e-3);
    EXPECT_NEAR(q.H[1], 40000, 1e-6);
    EXPECT_NEAR(q.MH[1], 6e6, 1e-3);
    EXPECT_NEAR(q.DatiFlangia.N, -70710.6781, 1e-3);
    EXPECT_NEAR(q.DatiFlangia.M, 30e6 + 10606601.72, 0.1);
    EXPECT_NEAR(q.DatiFlangia.MSquilibrio, 16606601.72, 0.1);
    ASSERT_EQ(q.Controvento.Controventi.size(), 2u);
    // Both gussets under the beam, back to back: the web takes both halves'
    // pushes on the shorter weld.
    ASSERT_TRUE(q.Verificato()) << q.Messaggio;
    EXPECT_EQ(q.Controvento.Controventi[1].Lv, 305);
    EXPECT_EQ(q.Anima[0].Lv, 200);
    EXPECT_NEAR(q.Anima[0].F, 4790.8377, 1e-3);
    EXPECT_NEAR(q.Anima[0].P, 24832.50, 0.01);
    // The brace's 10 kN end shear, square to the gusset, bends it over the
    // web's weld (a 12 mm gusset): the half's push with the moment about
    // the weld, 1.05 kN m on 3.05.
    auto taglio = d;
    taglio.Controventi[0].V = 10e3;
    const auto t = ProgettaFlangiaControvento(taglio);
    ASSERT_TRUE(t.Verificato()) << t.Messaggio;
    EXPECT_EQ(t.Controvento.Spessore, 12);
    EXPECT_NEAR(t.Controvento.Controventi[0].MColonna, 1988424.06, 0.01);
    EXPECT_NEAR(t.Anima[0].C, 1048528.14, 0.01);
    EXPECT_NEAR(t.Anima[0].CRd, 3048372.58, 0.01);
    EXPECT_NEAR(t.Anima[0].P, 25243.78, 0.01);
    const auto it = std::find_if(t.Verifiche.begin(), t.Verifiche.end(), [](const TVerifica& v) {
        return v.Nome == "Anima della colonna sotto la trave, inflessa dalle saldature dei fazzoletti (spinta di metà "
                         "saldatura e momento fuori piano)";
    });
    ASSERT_NE(it, t.Verifiche.end());
    EXPECT_NEAR(it->Rapporto(), 0.934730, 5e-6);
    // On a 9 mm web, the column unloaded, the same shear: 1.217, refused.
    auto sottile = taglio;
    sottile.Flangia.Colonna.tw = 9, sottile.Flangia.ForzeColonna = {}, sottile.Flangia.M = 10e6;
    const auto ts = ProgettaFlangiaControvento(sottile);
    EXPECT_FALSE(ts.Verificato());
    EXPECT_EQ(ts.Errore, ERR_AnimaSottoFazzoletti) << ts.Messaggio;
    EXPECT_EQ(ts.Controvento.Controventi[0].Lv, 220);
    ASSERT_FALSE(ts.Verifiche.empty());
    EXPECT_NEAR(ts.Verifiche.back().Rapporto(), 1.216830, 5e-6);
    // The plate's extension and a gusset on one side of the beam would take
    // one place: there the plate is made flush, its two tension rows
    // inside the beam's depth (the beam's own 10 kN m); refused where no
    // flush plate holds (60 kN m). The extension clear of the gusset keeps
    // the extended plate.
    const struct {
        double alzo, M;
        bool rasa, rifiutata;
        double spessore, Fr1, Fr2, gruppo, MRd, interazione;
        const char* foglio;
    } lati[] = {
        {-45, 30e6, false, false, 0, 0, 0, 0, 0, 0, nullptr},
        {45, 10e6, true, false, 12, 167.829, 12.666, 180.495, 43.145, 0.869372, "FlangiaRasaControvento"},
        {45, 60e6, true, true, 0, 0, 0, 0, 0, 0, nullptr},
    };
    for (const auto& k : lati) {
        auto x = d;
        x.Controventi[0].Alzo = k.alzo, x.Flangia.M = k.M;
        const auto e = ProgettaFlangiaControvento(x);
        EXPECT_EQ(e.Errore, k.rifiutata ? ERR_FazzolettoSuEstensione : ERR_Nessuno) << k.alzo << " " << e.Messaggio;
        EXPECT_EQ(e.Verificato(), !k.rifiutata);
        EXPECT_EQ(e.DatiFlangia.Rasa, k.rasa);
        if (k.rifiutata) {
            EXPECT_EQ(e.Messaggio.rfind(TestoErrore(ERR_FazzolettoSuEstensione) + " (controvento 1 sopra la trave", 0),
                      0u)
                << e.Messaggio;
            EXPECT_NE(e.Messaggio.find("la flangia a filo della trave non è verificata"), std::string::npos)
                << e.Messaggio;
            EXPECT_TRUE(DisegnaFlangiaControvento(dir / "mai", x, e).empty());
        }
        if (!k.rasa || k.rifiutata)
            continue;
        ASSERT_TRUE(e.Verificato()) << e.Messaggio;
        const auto& f = e.Flangia;
        EXPECT_TRUE(f.Rasa);
        EXPECT_EQ(f.PassoRasa, 70);
        EXPECT_NEAR(f.lRiga1, 164.314, 5e-3);
        EXPECT_NEAR(f.lRiga2, 185.198, 5e-3);
        EXPECT_NEAR(f.lGruppo, 176.715, 5e-3);
        EXPECT_EQ(f.Spessore, k.spessore);
        EXPECT_NEAR(f.Fr1 / 1e3, k.Fr1, 5e-3);
        EXPECT_NEAR(f.Fr2 / 1e3, k.Fr2, 5e-3);
        EXPECT_NEAR(f.FrGruppo / 1e3, k.gruppo, 5e-3);
        EXPECT_NEAR(f.MRd / 1e6, k.MRd, 5e-4);
        const auto v = std::find_if(f.Verifiche.begin(), f.Verifiche.end(),
                                    [](const TVerifica& v) { return v.Nome == "Interazione di momento e sforzo normale"; });
        ASSERT_NE(v, f.Verifiche.end());
        EXPECT_NEAR(v->Rapporto(), k.interazione, 5e-6);
        ASSERT_TRUE(RelazioneFlangiaControvento(dir / "flangia_rasa_controvento.rtf", x, e));
        const auto rr = Paragrafi(dir / "flangia_rasa_controvento.rtf");
        EXPECT_TRUE(Contiene(rr, "Giunto trave-colonna con flangia a filo sull'anima della colonna"));
        EXPECT_EQ(rr.back(), "UNIONE VERIFICATA");
        const auto fogli = DisegnaFlangiaControvento(dir / k.foglio, x, e);
        ASSERT_EQ(fogli.size(), 2u);
        for (const auto& ff : fogli) {
            const auto esito = controllo_dxf::Controlla(ff);
            if (!esito.saltato) {
                EXPECT_TRUE(esito.ok) << esito.log;
            }
        }
    }
    // The extension under the beam, the gusset above it: drawn apart.
    auto sopra = d;
    sopra.Controventi[0].Alzo = 45, sopra.EstensioneSotto = true;
    const auto ps = ProgettaFlangiaControvento(sopra);
    ASSERT_TRUE(ps.Verificato()) << ps.Messaggio;
    EXPECT_TRUE(ps.Anima[1].Presente);
    EXPECT_FALSE(ps.Anima[0].Presente);
    for (const auto& f : DisegnaFlangiaControvento(dir / "FlangiaAnimaControventoSopra", sopra, ps)) {
        const auto esito = controllo_dxf::Controlla(f);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
    // A column that ends at the node: the gusset's height on its web left
    // to check apart.
    auto interrotta = d;
    interrotta.Flangia.ColonnaInterrotta = true, interrotta.Flangia.M = 10e6;
    const auto pi = ProgettaFlangiaControvento(interrotta);
    ASSERT_TRUE(pi.Progettato) << pi.Messaggio;
    EXPECT_EQ(pi.Parziale, kAltezzaFazzolettoDaVerificare);
    // A brace on the other face of a web with one plate: refused.
    auto altra = d;
    altra.Facce = {1};
    EXPECT_EQ(ProgettaFlangiaControvento(altra).Errore, ERR_DatiNonValidi);
}

TEST(UdfDesigners, FazzolettoAccantoColonna)
{
    const auto angolare = [](double b, double t, double alzo, double Nmax, double Nmin) {
        TDatiControvento c;
        c.b = c.h = b, c.t = t, c.Alzo = alzo, c.Nmax = Nmax, c.Nmin = Nmin;
        return c;
    };
    const struct {
        TDatiControvento c;
        double tMin, tPiastra, spessore;
        int bulloni, diametro;
        double s, Lm, Lw, Lv, instabilita;
        std::vector<std::pair<const char*, double>> rapporti;
    } casi[] = {
        {angolare(100, 10, 70, 300e3, -50e3), 10, 12, 10, 4, 20, 625.494, 304.826, 320, 870, 88324.67,
         {{"saldature del fazzoletto alla piastra", 0.2331},
          {"saldature del fazzoletto alla colonna", 0.2675},
          {"sezione del fazzoletto lungo la colonna", 0.2307},
          {"sezione del fazzoletto lungo la piastra", 0.2121}}},
        {angolare(80, 8, 45, 50e3, -200e3), 8, 20, 8, 4, 16, 249.706, 91.916, 290, 390, 235284.19,
         {{"saldature del fazzoletto alla colonna", 0.4258}}},
    };
    for (const auto& k : casi) {
        TDatiCollegamentoControventi d;
        d.Controventi = {k.c}, d.tMin = k.tMin, d.tPiastra = k.tPiastra, d.Faccia = 100, d.tAla = 15;
        const auto p = ProgettaCollegamentoControventi(d);
        ASSERT_TRUE(p.Verificato()) << p.Messaggio;
        EXPECT_EQ(p.Spessore, k.spessore);
        const auto& g = p.Controventi[0];
        EXPECT_EQ(g.NumBulloni, k.bulloni);
        EXPECT_EQ(g.Diametro, k.diametro);
        EXPECT_NEAR(g.s, k.s, 1e-3);
        EXPECT_NEAR(g.Lm, k.Lm, 1e-3);
        EXPECT_EQ(g.Lw, k.Lw);
        EXPECT_EQ(g.Lv, k.Lv);
        EXPECT_EQ(g.a, 3);
        EXPECT_EQ(g.aColonna, 3);
        const auto voce = [&](const std::string& nome) {
            return std::find_if(p.Verifiche.begin(), p.Verifiche.end(),
                                [&](const TVerifica& v) { return v.Nome == "Controvento 1: " + nome; });
        };
        ASSERT_NE(voce("instabilità del fazzoletto compresso"), p.Verifiche.end());
        EXPECT_NEAR(voce("instabilità del fazzoletto compresso")->Resistenza, k.instabilita, 0.01);
        for (const auto& [nome, r] : k.rapporti) {
            ASSERT_NE(voce(nome), p.Verifiche.end()) << nome;
            EXPECT_NEAR(voce(nome)->Sollecitazione, r, 5e-5) << nome;
        }
    }
    // The report says what the gusset is welded to and is verified whole.
    TDatiCollegamentoControventi d;
    d.Controventi = {casi[0].c}, d.tMin = 10, d.tPiastra = 12, d.Faccia = 100, d.tAla = 15;
    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneCollegamentoControventi(dir / "fazzoletto.rtf", d, ProgettaCollegamentoControventi(d)));
    const auto rc = Paragrafi(dir / "fazzoletto.rtf");
    EXPECT_TRUE(Contiene(rc, "UNIONE VERIFICATA"));
    EXPECT_FALSE(Contiene(rc, "IN PARTE"));
    EXPECT_TRUE(Contiene(rc, "sulla colonna 870 mm per lato, gola 3 mm"));
    fs::remove(dir / "fazzoletto.rtf");
    d.Controventi = {angolare(100, 10, 85, 100e3, -100e3)};
    EXPECT_EQ(ProgettaCollegamentoControventi(d).Errore, ERR_DatiNonValidi);
    d.Faccia = 0;
    EXPECT_NE(ProgettaCollegamentoControventi(d).Errore, ERR_DatiNonValidi);
}

// What holds a hooked or a bonded anchor in the concrete, in place of a
// headed one's pull-out (tirafondi_uncinati_chimici.py): four M20 under a
// 300 x 400 plate on C25/30, 1 m deep plinths. A hooked bar 150 deep holds
// its 25 kN by bond but is shorter than 10φ, where a headed one as deep
// holds; with 60 mm of side cover its hook does not count. A bonded anchor
// 200 deep, τRk 10, fails by its cone (k1 7.7, γinst 1.4) under 120 kN that
// the same depth taken as headed holds; with τRk 5 its most loaded anchor
// fails by bond. An empty resistance: the check is not listed.
TEST(UdfDesigners, TirafondiUncinatiEChimici)
{
    const struct {
        TTipoTirafondi tipo;
        double tau, hef, Bs, Ls, Nt, Ft, V;
        bool verificato;
        std::vector<std::pair<const char*, double>> attesi;
    } casi[] = {
        {TTipoTirafondi::Uncinato, 0, 400, 1200, 1200, 100e3, 25e3, 0, true,
         {{"Calcestruzzo: aderenza del tirafondo uncinato", 96696.86},
          {"Calcestruzzo: lunghezza minima di ancoraggio dell'uncino", 400},
          {"Calcestruzzo: sfilamento del tirafondo", 0}}},
        {TTipoTirafondi::Uncinato, 0, 150, 1200, 1200, 100e3, 25e3, 0, false,
         {{"Calcestruzzo: aderenza del tirafondo uncinato", 36261.32},
          {"Calcestruzzo: cono dei quattro tirafondi tesi", 131206.46}}},
        {TTipoTirafondi::Testa, 0, 150, 1200, 1200, 100e3, 25e3, 0, true,
         {{"Calcestruzzo: cono dei quattro tirafondi tesi", 131206.46},
          {"Calcestruzzo: aderenza del tirafondo uncinato", 0}}},
        {TTipoTirafondi::Uncinato, 0, 400, 340, 440, 0, 25e3, 0, true,
         {{"Calcestruzzo: aderenza del tirafondo uncinato", 67687.80}}},
        {TTipoTirafondi::Chimico, 10, 200, 1200, 1200, 120e3, 30e3, 0, false,
         {{"Calcestruzzo: aderenza e cono dei quattro ancoranti chimici", 141488.39},
          {"Calcestruzzo: aderenza e cono degli ancoranti chimici di un lato", 85761.81},
          {"Calcestruzzo: aderenza dell'ancorante chimico più teso", 59839.86},
          {"Calcestruzzo: cono dei quattro tirafondi tesi", 103708.99},
          {"Calcestruzzo: cono dei tirafondi tesi di un lato", 69139.33},
          {"Calcestruzzo: sfilamento del tirafondo", 0},
          {"Calcestruzzo: rottura laterale (blow-out)", 0}}},
        {TTipoTirafondi::Testa, 0, 200, 1200, 1200, 120e3, 30e3, 0, true,
         {{"Calcestruzzo: cono dei quattro tirafondi tesi", 167820.01}}},
        {TTipoTirafondi::Chimico, 5, 200, 1200, 1200, 90e3, 30e3, 0, false,
         {{"Calcestruzzo: aderenza e cono dei quattro ancoranti chimici", 99083.96},
          {"Calcestruzzo: aderenza dell'ancorante chimico più teso", 29919.93}}},
        {TTipoTirafondi::Chimico, 10, 200, 1200, 1200, 0, 0, 10e3, true,
         {{"Calcestruzzo: pry-out dei tirafondi", 290385.18}}},
        // No bond strength given: nothing computed beyond the depth.
        {TTipoTirafondi::Chimico, 0, 200, 1200, 1200, 100e3, 25e3, 0, false,
         {{"Calcestruzzo: aderenza dell'ancorante chimico più teso", 0}}},
    };
    for (const auto& c : casi) {
        TDatiCalcestruzzoTirafondi k;
        k.Tipo = c.tipo, k.TauRk = c.tau, k.hef = c.hef, k.hSupporto = 1000, k.B = 300, k.L = 400;
        k.Bs = c.Bs, k.Ls = c.Ls, k.Nt = c.Nt, k.Nlato = c.Nt / 2, k.Ft = c.Ft, k.V = c.V;
        const auto v = VerificheCalcestruzzoTirafondi(k);
        const std::string caso = NomeTirafondi(c.tipo) + " " + std::to_string(static_cast<int>(c.hef));
        EXPECT_EQ(std::all_of(v.begin(), v.end(), [](const TVerifica& x) { return x.Soddisfatta(); }), c.verificato)
            << caso;
        for (const auto& [nome, r] : c.attesi) {
            const auto it = std::find_if(v.begin(), v.end(), [&](const TVerifica& x) { return x.Nome == nome; });
            if (r == 0) {
                EXPECT_EQ(it, v.end()) << caso << ": " << nome;
                continue;
            }
            ASSERT_NE(it, v.end()) << caso << ": " << nome;
            EXPECT_NEAR(it->Resistenza, r, 0.01) << caso << ": " << nome;
        }
    }
    // A bonded anchor's depth within 4 d and 20 d: 200, 400 (the bound)
    // and 60 mm for an M20.
    for (const auto& [hef, r] : {std::pair{200.0, 0.5}, std::pair{400.0, 1.0}, std::pair{60.0, 1.3333}}) {
        TDatiCalcestruzzoTirafondi c;
        c.Tipo = TTipoTirafondi::Chimico, c.TauRk = 10, c.hef = hef, c.hSupporto = 1000, c.B = 300, c.L = 400;
        c.Bs = c.Ls = 1200, c.Ft = 1e3;
        const auto v = VerificheCalcestruzzoTirafondi(c);
        const auto it = std::find_if(v.begin(), v.end(), [](const TVerifica& x) {
            return x.Nome == "Calcestruzzo: profondità dell'ancorante chimico fra 4 d e 20 d";
        });
        ASSERT_NE(it, v.end());
        EXPECT_NEAR(it->Sollecitazione, r, 5e-5);
        EXPECT_EQ(it->Soddisfatta(), r <= 1);
    }
    // The hooked bar's least length is 10φ = 200 mm at 150 deep.
    TDatiCalcestruzzoTirafondi k;
    k.Tipo = TTipoTirafondi::Uncinato, k.hef = 150, k.hSupporto = 1000, k.B = 300, k.L = 400, k.Bs = k.Ls = 1200;
    k.Nt = 100e3, k.Nlato = 50e3, k.Ft = 25e3;
    const auto v = VerificheCalcestruzzoTirafondi(k);
    const auto it = std::find_if(v.begin(), v.end(), [](const TVerifica& x) {
        return x.Nome == "Calcestruzzo: lunghezza minima di ancoraggio dell'uncino";
    });
    ASSERT_NE(it, v.end());
    EXPECT_DOUBLE_EQ(it->Sollecitazione, 200);
    EXPECT_FALSE(it->Soddisfatta());
}

// The anchors' own steel (tirafondi_acciaio.py): rods of their class to
// Table 3.4, a hooked anchor a B450C bar; then a base under 400 kN of
// uplift that 8.8 rods carry on 25 mm and that neither 4.6 rods nor hooked
// bars carry on any plate (their tension bounds the T-stubs).
TEST(UdfDesigners, AcciaioDeiTirafondi)
{
    const struct {
        TTipoTirafondi tipo;
        const char* classe;
        const char* descrizione;
        double FtRd, FvRd, interazione; // N; Ft 50 kN with Fv 10 kN
        double spessore;                // 0: refused
        double rapporto;                // the anchors' check at that plate
    } casi[] = {
        {TTipoTirafondi::Testa, "8.8", "M20 classe 8.8", 141120, 38886.4, 0.51024, 25, 0.82762},
        {TTipoTirafondi::Chimico, "4.6", "M20 classe 4.6", 70560, 28851.2, 0.85276, 0, 0},
        {TTipoTirafondi::Uncinato, "8.8", "Ø20 B450C", 91875, 32281.2, 0.39213, 0, 0},
    };
    for (const auto& c : casi) {
        const auto a = AcciaioTirafondi(c.tipo, 20, c.classe);
        EXPECT_EQ(a.Descrizione, c.descrizione);
        EXPECT_NEAR(a.FtRd, c.FtRd, 0.05) << c.descrizione;
        EXPECT_NEAR(a.FvRd, c.FvRd, 0.05) << c.descrizione;
        EXPECT_NEAR(a.Interazione(50e3, 10e3), c.interazione, 5e-5) << c.descrizione;
        TDatiPiastraBase d;
        d.Colonna = Heb200();
        d.N = 500e3, d.Nmin = -400e3, d.V = 50e3, d.Bs = d.Ls = 1200;
        d.Tirafondi = c.tipo, d.Classe = c.classe;
        const auto p = ProgettaPiastraBase(d);
        EXPECT_EQ(p.Verificato(), c.spessore > 0) << c.descrizione;
        if (c.spessore == 0) {
            EXPECT_EQ(p.Errore, ERR_NessunoSpessoreBase) << c.descrizione;
            continue;
        }
        EXPECT_DOUBLE_EQ(p.Spessore, c.spessore);
        const auto it = std::find_if(p.Verifiche.begin(), p.Verifiche.end(),
                                     [](const TVerifica& v) { return v.Nome == "Tirafondi a taglio e trazione"; });
        ASSERT_NE(it, p.Verifiche.end());
        EXPECT_NEAR(it->Rapporto(), c.rapporto, 5e-5);
    }
}

// The beam's shear about its minor axis (taglio_fuori_piano.py): 10 kN
// across the fin plate of an IPE 300 under 150 kN keeps its 3 bolts with
// the bolts pulled, the plate bent about its weak axis and the welds; 40 kN
// bends the plate beyond the most bolts the web takes: refused (it was
// designed with 3, the shear across never seen). On an end plate it joins
// V on the shear row's bolts.
TEST(UdfDesigners, TaglioFuoriPiano)
{
    TDatiPiastraAnima a;
    a.Trave = Ipe300();
    a.V = 150e3, a.VFuori = 10e3;
    const auto p = ProgettaPiastraAnima(a);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_EQ(p.NumBulloni, 3);
    const auto voce = [&](const TEsitoProgetto& q, const std::string& nome) -> const TVerifica& {
        for (const auto& v : q.Verifiche)
            if (v.Nome == nome)
                return v;
        ADD_FAILURE() << nome;
        static const TVerifica nulla;
        return nulla;
    };
    EXPECT_NEAR(voce(p, "Trazione dei bulloni (taglio fuori piano)").Sollecitazione, 3333.33, 0.01);
    EXPECT_NEAR(voce(p, "Bulloni a taglio e trazione").Sollecitazione, 0.7958, 5e-4);
    EXPECT_NEAR(voce(p, "Punzonamento (taglio fuori piano)").Resistenza, 144905.09, 0.01);
    EXPECT_NEAR(voce(p, "Flessione della piastra fuori piano").Resistenza, 1440476.19, 0.01);
    EXPECT_NEAR(voce(p, "Flessione della piastra fuori piano").Rapporto(), 0.3471, 5e-4);
    EXPECT_NEAR(voce(p, "Saldature a cordone d'angolo (per mm)").Rapporto(), 0.5378, 5e-4);
    a.VFuori = 40e3;
    const auto q = ProgettaPiastraAnima(a);
    EXPECT_FALSE(q.Verificato());
    EXPECT_EQ(q.Errore, ERR_NessunBullone);
    EXPECT_NEAR(voce(q, "Flessione della piastra fuori piano").Rapporto(), 1.3884, 5e-4);
    a.VFuori = 0;
    EXPECT_TRUE(ProgettaPiastraAnima(a).Verificato());

    TDatiFlangia f;
    f.Trave = Ipe300();
    f.M = 80e6, f.V = 100e3, f.VFuori = 50e3;
    const auto g = ProgettaFlangia(f);
    ASSERT_TRUE(g.Verificato()) << g.Messaggio;
    EXPECT_EQ(g.Spessore, 15);
    EXPECT_NEAR(voce(g, "Taglio dei bulloni della fila compressa").Rapporto(), 0.5942, 5e-4);
    EXPECT_NEAR(voce(g, "Rifollamento della flangia").Sollecitazione, 0.4335, 5e-4);
}

TEST(UdfDesigners, RelazioniEPianta)
{
    const fs::path dir = Cartella();
    TDatiPiastraBase b;
    b.Colonna = Heb200();
    b.N = 500e3, b.V = 100e3, b.Bs = b.Ls = 1200, b.Spessori = {20};
    const auto pb = ProgettaPiastraBase(b);
    ASSERT_TRUE(RelazionePiastraBase(dir / "base.rtf", b, pb));
    const auto rb = Paragrafi(dir / "base.rtf");
    EXPECT_TRUE(Contiene(rb, "UNIONE VERIFICATA"));
    EXPECT_TRUE(Contiene(rb, "Compressione sul calcestruzzo"));

    TDatiPiastraAnima a;
    a.Trave = Ipe300();
    a.V = 400e3;
    const auto pa = ProgettaPiastraAnima(a);
    ASSERT_TRUE(RelazionePiastraAnima(dir / "anima.rtf", a, pa));
    const auto ra = Paragrafi(dir / "anima.rtf");
    EXPECT_TRUE(Contiene(ra, "UNIONE NON VERIFICATA: Nessun numero di bulloni verifica l'unione"));
    EXPECT_FALSE(Contiene(ra, "UNIONE VERIFICATA"));
    EXPECT_TRUE(DisegnaPiastraAnima(dir / "AnimaRifiutata", a, pa).empty());

    TDatiFlangia f;
    f.Trave = Ipe300();
    f.M = 80e6, f.V = 100e3;
    ASSERT_TRUE(RelazioneFlangia(dir / "flangia.rtf", f, ProgettaFlangia(f)));
    EXPECT_TRUE(Contiene(Paragrafi(dir / "flangia.rtf"), "Spessore della flangia 15 mm"));
    // The outline of the designed end plates, and none of a refused joint.
    {
        const auto fogli = DisegnaFlangia(dir / "Flangia", f, ProgettaFlangia(f));
        ASSERT_EQ(fogli.size(), 1u);
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
        TDatiFlangia z = f;
        z.M = 500e6;
        EXPECT_TRUE(DisegnaFlangia(dir / "FlangiaRifiutata", z, ProgettaFlangia(z)).empty());
    }
    f.Mopposto = 40e6;
    ASSERT_TRUE(RelazioneFlangia(dir / "flangia.rtf", f, ProgettaFlangia(f)));
    EXPECT_TRUE(Contiene(Paragrafi(dir / "flangia.rtf"), "Momento di segno opposto: M = 40,00 kNm"));
    b.Nmin = -100e3, b.Spessori = {12};
    ASSERT_TRUE(RelazionePiastraBase(dir / "base.rtf", b, ProgettaPiastraBase(b)));
    const auto rs = Paragrafi(dir / "base.rtf");
    EXPECT_TRUE(Contiene(rs, "Sollevamento: N = 100,00 kN (trazione)"));
    EXPECT_TRUE(Contiene(rs, "FT,Rd = 56,57 kN"));
    b.Nmin = 200e3, b.M = 50e6, b.V = 50e3, b.Spessori = {20};
    ASSERT_TRUE(RelazionePiastraBase(dir / "base.rtf", b, ProgettaPiastraBase(b)));
    const auto rm = Paragrafi(dir / "base.rtf");
    EXPECT_TRUE(Contiene(rm, "Momento nel piano dell'anima della colonna: M = 50,00 kNm"));
    EXPECT_TRUE(Contiene(rm, "FC,Rd = 652,40 kN"));
    EXPECT_TRUE(Contiene(rm, "Momento e sforzo normale alla base"));

    // The plan of the designed base plate, and none of a refused one.
    const auto fogli = DisegnaPiastraBase(dir / "PiastraBase", b, pb);
    ASSERT_EQ(fogli.size(), 1u);
    const auto esito = controllo_dxf::Controlla(fogli[0]);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
    TDatiPiastraBase z = b;
    z.N = -1;
    EXPECT_TRUE(DisegnaPiastraBase(dir / "Nessuna", z, ProgettaPiastraBase(z)).empty());

    TDatiCollegamentoControventi c;
    TDatiControvento k;
    k.b = k.h = 100, k.t = 10, k.Alzo = 70, k.Nmax = 300e3, k.Nmin = -50e3;
    c.Controventi = {k}, c.tMin = 10, c.tPiastra = 12;
    ASSERT_TRUE(RelazioneCollegamentoControventi(dir / "controventi.rtf", c, ProgettaCollegamentoControventi(c)));
    const auto rc = Paragrafi(dir / "controventi.rtf");
    EXPECT_TRUE(Contiene(rc, "UNIONE VERIFICATA IN PARTE: inserimento del fazzoletto accanto alla colonna"));
    EXPECT_TRUE(Contiene(rc, "4 bulloni M20, e1 45, p1 70"));
    EXPECT_TRUE(Contiene(rc, "Spessore del fazzoletto 10 mm"));

    TDatiPiastraBase t;
    t.Colonna = Heb200();
    t.N = 500e3, t.Nmin = -100e3, t.V = 50e3, t.Bs = t.Ls = 1200, t.hSupporto = 1000;
    ASSERT_TRUE(RelazionePiastraBase(dir / "base.rtf", t, ProgettaPiastraBase(t)));
    EXPECT_TRUE(Contiene(Paragrafi(dir / "base.rtf"), "UNIONE VERIFICATA IN PARTE: calcestruzzo attorno ai tirafondi"));
    t.hef = 400;
    ASSERT_TRUE(RelazionePiastraBase(dir / "base.rtf", t, ProgettaPiastraBase(t)));
    const auto rt = Paragrafi(dir / "base.rtf");
    EXPECT_TRUE(Contiene(rt, "profondità di ancoraggio 400 mm"));
    EXPECT_TRUE(Contiene(rt, "Calcestruzzo: rottura del bordo a taglio"));
    EXPECT_FALSE(Contiene(rt, "IN PARTE"));
    // Hooked anchors: named, the hook's bond in the checks; bonded ones with
    // the strength and factors taken, refused on this base
    // (tirafondi_uncinati_chimici.py: 1.0785 in tension and shear).
    t.Tirafondi = TTipoTirafondi::Uncinato;
    ASSERT_TRUE(RelazionePiastraBase(dir / "base.rtf", t, ProgettaPiastraBase(t)));
    const auto ru = Paragrafi(dir / "base.rtf");
    EXPECT_TRUE(Contiene(ru, "uncinati (barra nervata, aderenza con l'uncino), profondità di ancoraggio 400 mm"));
    EXPECT_TRUE(Contiene(ru, "Calcestruzzo: aderenza del tirafondo uncinato"));
    EXPECT_TRUE(Contiene(ru, "UNIONE VERIFICATA"));
    t.Tirafondi = TTipoTirafondi::Chimico, t.TauRk = 10;
    const auto pc = ProgettaPiastraBase(t);
    EXPECT_EQ(pc.Errore, ERR_CalcestruzzoTirafondi);
    ASSERT_TRUE(RelazionePiastraBase(dir / "base.rtf", t, pc));
    const auto rq = Paragrafi(dir / "base.rtf");
    EXPECT_TRUE(Contiene(rq, "chimici (τRk 10,0 N/mm² in calcestruzzo fessurato, γinst 1.4, nessun tiro di lunga "
                             "durata), profondità di ancoraggio 400 mm"));
    EXPECT_TRUE(Contiene(rq, "UNIONE NON VERIFICATA"));
}

// Bolted cover-plate splice of two IPE 300 (coprigiunto.py): flange plates
// under M (and N, the weak axis), web plates under V; the layout refused
// below the least distances and where the nut finds no room by the web.
TEST(UdfDesigners, CoprigiuntoDAlaEDAnima)
{
    const auto voce = [](const TEsitoProgetto& q, const std::string& nome) -> const TVerifica& {
        for (const auto& v : q.Verifiche)
            if (v.Nome == nome)
                return v;
        ADD_FAILURE() << nome;
        static const TVerifica nulla;
        return nulla;
    };
    TDatiCoprigiunto d;
    d.Profilo = Ipe300();
    d.M = 100e6, d.V = 100e3;
    const auto a = ProgettaCoprigiunto(d);
    ASSERT_TRUE(a.Verificato()) << a.Messaggio;
    EXPECT_DOUBLE_EQ(a.w, 80);
    EXPECT_DOUBLE_EQ(a.ew, 40);
    EXPECT_EQ(a.tAla, 12);
    EXPECT_EQ(a.RigheAla, 2);
    EXPECT_NEAR(a.FAla, 345661.9426, 1e-3);
    EXPECT_NEAR(a.FMezzaAla, 172830.9713, 1e-3);
    const struct {
        const char* nome;
        double rapporto;
    } casi[] = {
        {"Ali: taglio dei bulloni (un piano di taglio)", 0.91853},
        {"Ali: rifollamento del coprigiunto", 0.61406},
        {"Ali: rifollamento dell'ala del profilo", 0.68867},
        {"Ali: trazione del mezzo coprigiunto, sezione netta", 0.87774},
        {"Ali: instabilità del coprigiunto compresso", 0.78633},
        {"Ali: sezione netta dell'ala del profilo", 0.98438},
        {"Ali: rottura a blocco del coprigiunto", 0.69728},
        {"Anima: taglio dei bulloni (due piani di taglio)", 0.23333},
        {"Anima: rifollamento dell'anima del profilo", 0.55501},
        {"Anima: taglio dei coprigiunti, sezione netta", 0.25585},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(voce(a, c.nome).Rapporto(), c.rapporto, 5e-5) << c.nome;
    EXPECT_NEAR(voce(a, "Ali: taglio dei bulloni (un piano di taglio)").Resistenza, 94080.0, 1e-6);
    TDatiCoprigiunto sottile = d;
    sottile.SpessoriAla = {10};
    const auto s10 = ProgettaCoprigiunto(sottile);
    EXPECT_EQ(s10.Errore, ERR_NessunCoprigiunto);
    EXPECT_NEAR(voce(s10, "Ali: trazione del mezzo coprigiunto, sezione netta").Rapporto(), 1.0533, 5e-5);
    // 10 mm flange plates fail on the net half plate (1.0533); two web
    // bolts each side on the web's bearing (1.0167): three.
    EXPECT_EQ(a.tAnima, 6);
    EXPECT_EQ(a.BulloniAnima, 3);
    const auto& flessione = voce(a, "Anima: flessione dei coprigiunti");
    EXPECT_EQ(flessione.Unita, TUnitaVerifica::Momento);
    EXPECT_NEAR(flessione.Sollecitazione, 4.0e6, 1e-3);
    EXPECT_NEAR(flessione.Resistenza, 27709523.8095, 1e-3);

    // With the axial force and the weak axis: the worse half plate.
    d.M = 35e6, d.V = 150e3, d.N = -300e3, d.Mdebole = 5e6, d.VFuori = 10e3;
    const auto b = ProgettaCoprigiunto(d);
    ASSERT_TRUE(b.Verificato()) << b.Messaggio;
    EXPECT_EQ(b.tAla, 12);
    EXPECT_EQ(b.RigheAla, 2);
    EXPECT_NEAR(b.FMezzaAla, 166740.8, 0.1);
    EXPECT_NEAR(voce(b, "Ali: taglio dei bulloni (un piano di taglio)").Rapporto(), 0.88626, 5e-5);
    EXPECT_EQ(b.BulloniAnima, 3);
    EXPECT_NEAR(voce(b, "Anima: rifollamento dell'anima del profilo").Rapporto(), 0.83251, 5e-5);

    // 110 kN·m: the profile's own flange net section (1.0828) holds for no plate.
    d = {};
    d.Profilo = Ipe300();
    d.M = 110e6, d.V = 100e3;
    const auto c = ProgettaCoprigiunto(d);
    EXPECT_FALSE(c.Verificato());
    EXPECT_EQ(c.Errore, ERR_NessunCoprigiunto);
    EXPECT_EQ(c.Messaggio, "Nessun numero di bulloni e nessuno spessore dei coprigiunti verificano il giunto");
    EXPECT_NEAR(voce(c, "Ali: sezione netta dell'ala del profilo").Rapporto(), 1.08281, 5e-5);

    // M30: gauge 50 below 2.4 d0 = 79.2, an error and no reduced resistance;
    // M24: its nut needs 37.44 mm beside the web's axis, 35 there.
    d.M = 50e6;
    d.Diametro = 30;
    const auto e = ProgettaCoprigiunto(d);
    EXPECT_EQ(e.Errore, ERR_P2);
    EXPECT_TRUE(e.Verifiche.empty());
    d.Diametro = 24;
    EXPECT_EQ(ProgettaCoprigiunto(d).Errore, ERR_SpazioInsufficiente);
    d.Diametro = 20;
    d.V = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ProgettaCoprigiunto(d).Errore, ERR_DatiNonValidi);
    EXPECT_FALSE(ProgettaCoprigiunto(d).Verificato());
}

// The reports print each check in its unit: a moment in kNm, a weld per mm
// in N/mm, a depth in mm (taglio_fuori_piano.py: the fin plate bent out of
// its plane, 0.50 against 1.44 kNm; resistenze_en1993_1_8.py: a 5 mm
// fillet 1168.3 N/mm; coprigiunto.py: the web plates 4.00 against 27.71 kNm).
// A HEB 240 column on a HEB 260 spliced by cover plates
// (coprigiunto_imbottiture.py): the plates on the HEB 260's flanges, a
// 10 mm pack on each of the HEB 240's, its bolts' shear reduced by
// beta_p 0.947368; each side with its own flange force.
TEST(UdfDesigners, CoprigiuntoConImbottiture)
{
    TDatiCoprigiunto d;
    d.Profilo = {"HEB 260", 260, 260, 10, 17.5, 24, 0};
    d.Altro = {"HEB 240", 240, 240, 10, 17, 21, 0};
    d.M = 80e6, d.V = 100e3, d.N = 200e3;
    const auto rapporto = [](const TCoprigiunto& p, const std::string& nome) {
        for (const auto& v : p.Verifiche)
            if (v.Nome == nome)
                return v.Rapporto();
        ADD_FAILURE() << nome;
        return -1.0;
    };
    const auto p = ProgettaCoprigiunto(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_DOUBLE_EQ(p.tPaccoAla, 10);
    EXPECT_DOUBLE_EQ(p.tPaccoAnima, 0);
    EXPECT_NEAR(p.BetaPAla, 0.947368, 5e-6);
    EXPECT_DOUBLE_EQ(p.BetaPAnima, 1);
    EXPECT_DOUBLE_EQ(p.tAla, 10);
    EXPECT_EQ(p.RigheAla, 3);
    EXPECT_DOUBLE_EQ(p.tAnima, 6);
    EXPECT_EQ(p.BulloniAnima, 2);
    const std::string l240 = " (lato HEB 240, imbottitura d'ala 10 mm)", l260 = " (lato HEB 260)";
    EXPECT_NEAR(rapporto(p, "Ali: taglio dei bulloni (un piano di taglio)" + l240), 0.857834, 5e-6);
    EXPECT_NEAR(rapporto(p, "Ali: taglio dei bulloni (un piano di taglio)" + l260), 0.761580, 5e-6);
    EXPECT_NEAR(rapporto(p, "Ali: rifollamento dell'ala del profilo" + l240), 0.383507, 5e-6);
    EXPECT_NEAR(rapporto(p, "Ali: sezione netta dell'ala del profilo" + l240), 0.444698, 5e-6);
    EXPECT_NEAR(rapporto(p, "Ali: trazione del mezzo coprigiunto, sezione netta"), 0.755986, 5e-6);
    EXPECT_NEAR(rapporto(p, "Anima: rifollamento dell'anima del profilo" + l240), 0.721864, 5e-6);
    // 82 kN m alone: the pack's beta_p asks for a third row.
    TDatiCoprigiunto m = d;
    m.M = 82e6, m.N = 0;
    const auto q = ProgettaCoprigiunto(m);
    ASSERT_TRUE(q.Verificato()) << q.Messaggio;
    EXPECT_DOUBLE_EQ(q.tAla, 8);
    EXPECT_EQ(q.RigheAla, 3);
    EXPECT_NEAR(rapporto(q, "Ali: taglio dei bulloni (un piano di taglio)" + l240), 0.687609, 5e-6);
    // A step beyond the packs the splice lays out is refused.
    TDatiCoprigiunto alto = d;
    alto.Altro = {"HEB 200", 200, 200, 9, 15, 18, 0};
    EXPECT_EQ(ProgettaCoprigiunto(alto).Errore, ERR_ImbottituraSpessa);
    // The report and the sheet show the packs.
    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneCoprigiunto(dir / "coprigiunto_imbottiture.rtf", d, p));
    const auto rel = Paragrafi(dir / "coprigiunto_imbottiture.rtf");
    EXPECT_TRUE(Contiene(rel, "Imbottiture del profilo più basso e dell'anima più sottile"));
    EXPECT_TRUE(Contiene(rel, "sulle ali 10 mm, βp = 0,947"));
    EXPECT_TRUE(Contiene(rel, "Coprigiunti d'ala: spessore 10 mm, 240 x "));
    const auto fogli = DisegnaCoprigiunto(dir / "CoprigiuntoImbottiture", d, p);
    ASSERT_EQ(fogli.size(), 1u);
    const auto e = controllo_dxf::Controlla(fogli[0]);
    if (!e.saltato) {
        EXPECT_TRUE(e.ok) << e.log;
    }
}

TEST(UdfDesigners, RelazioniNelleUnitaDelleVerifiche)
{
    const fs::path dir = Cartella();
    TDatiPiastraAnima a;
    a.Trave = Ipe300();
    a.V = 150e3, a.VFuori = 10e3;
    ASSERT_TRUE(RelazionePiastraAnima(dir / "unita.rtf", a, ProgettaPiastraAnima(a)));
    const auto ra = Paragrafi(dir / "unita.rtf");
    EXPECT_TRUE(Contiene(ra, "Flessione della piastra fuori piano|0,50 kNm|1,44 kNm|0,347|verificata|"));
    EXPECT_TRUE(Contiene(ra, "Saldature a cordone d'angolo (per mm)|"));
    EXPECT_TRUE(Contiene(ra, "|1168,3 N/mm|"));
    EXPECT_FALSE(Contiene(ra, "1440,48 kN"));

    TDatiCoprigiunto d;
    d.Profilo = Ipe300();
    d.M = 100e6, d.V = 100e3;
    const auto p = ProgettaCoprigiunto(d);
    ASSERT_TRUE(RelazioneCoprigiunto(dir / "coprigiunto.rtf", d, p));
    const auto rc = Paragrafi(dir / "coprigiunto.rtf");
    EXPECT_TRUE(Contiene(rc, "Anima: flessione dei coprigiunti|4,00 kNm|27,71 kNm|0,144|verificata|"));
    EXPECT_TRUE(Contiene(rc, "Coprigiunti d'ala: spessore 12 mm, 150 x 330 mm, 2 file di 2 bulloni per parte"));
    EXPECT_TRUE(Contiene(rc, "UNIONE VERIFICATA"));
    // The outline of the designed splice through the DXF check; none of a refused one.
    const auto fogli = DisegnaCoprigiunto(dir / "Coprigiunto", d, p);
    ASSERT_EQ(fogli.size(), 1u);
    const auto esito = controllo_dxf::Controlla(fogli[0]);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
    d.M = 110e6;
    EXPECT_TRUE(DisegnaCoprigiunto(dir / "Rifiutato", d, ProgettaCoprigiunto(d)).empty());
    ASSERT_TRUE(RelazioneCoprigiunto(dir / "coprigiunto.rtf", d, ProgettaCoprigiunto(d)));
    EXPECT_TRUE(Contiene(Paragrafi(dir / "coprigiunto.rtf"),
                         "UNIONE NON VERIFICATA: Nessun numero di bulloni e nessuno spessore dei coprigiunti "
                         "verificano il giunto"));

    TDatiPiastraBase b;
    b.Colonna = Heb200();
    b.N = 500e3, b.V = 100e3, b.Bs = b.Ls = 1200, b.hef = 300, b.hSupporto = 800, b.Nmin = -50e3;
    ASSERT_TRUE(RelazionePiastraBase(dir / "unita.rtf", b, ProgettaPiastraBase(b)));
    EXPECT_TRUE(Contiene(Paragrafi(dir / "unita.rtf"), "Calcestruzzo: profondità di ancoraggio nel plinto|300 mm|750 mm|"));
}

// The flange splice of a HEB 240 on a HEB 300 (riferimenti/flangia_colonna.py):
// each case's plate, bolt, throats and governing figures; a moment no plate
// of the list holds, a flange too narrow for the bolts and forces that are
// no numbers refused with their Italian texts; the report and, of the
// designed splice only, the outline through the DXF check.
TEST(UdfDesigners, FlangiaDiColonne)
{
    const TProfiloI heb300{"HEB 300", 300, 300, 11, 19, 27, 0}, heb240{"HEB 240", 240, 240, 10, 17, 21, 0};
    const auto voce = [](const TFlangiaColonna& p, const std::string& nome) {
        const auto i = std::find_if(p.Verifiche.begin(), p.Verifiche.end(), [&](const auto& v) { return v.Nome == nome; });
        EXPECT_NE(i, p.Verifiche.end()) << nome;
        return i != p.Verifiche.end() ? i->Rapporto() : -1.0;
    };
    const std::string tstubSup = "Riga di bulloni tesa: flangia della colonna superiore (T-stub)";
    const struct {
        double Nmax, Nmin, M, V, VFuori, Mdebole;
        double t;
        int d;
        double af, Ft, ratioTStub, taglio, compresse;
    } casi[] = {
        {50e3, -600e3, 80e6, 60e3, 0, 0, 25, 24, 4, 293567.7530, 0.98196, 0.11066, 0.97255},
        {-200e3, -800e3, 10e6, 20e3, 0, 0, 25, 16, 3, 0, 0, 0.08294, 0.65675},
        {50e3, -600e3, 80e6, 60e3, 10e3, 10e6, 25, 27, 7, 336236.2477, 0.95153, 0.08628, 0.97255},
    };
    const std::string compresse = "Flange compresse fra le ali delle due colonne (flessione)";
    for (const auto& c : casi) {
        TDatiFlangiaColonna d;
        d.Inferiore = heb300, d.Superiore = heb240;
        d.Nmax = c.Nmax, d.Nmin = c.Nmin, d.M = c.M, d.V = c.V, d.VFuori = c.VFuori, d.Mdebole = c.Mdebole;
        const auto p = ProgettaFlangiaColonna(d);
        ASSERT_TRUE(p.Verificato()) << p.Messaggio;
        EXPECT_EQ(p.Spessore, c.t) << c.M;
        EXPECT_EQ(p.Diametro, c.d) << c.M;
        EXPECT_EQ(p.af, c.af) << c.M;
        EXPECT_EQ(p.aw, 3);
        EXPECT_NEAR(p.Ft, c.Ft, 1e-3) << c.M;
        EXPECT_NEAR(voce(p, tstubSup), c.ratioTStub, 5e-6) << c.M;
        EXPECT_NEAR(voce(p, "Taglio dei bulloni"), c.taglio, 5e-6) << c.M;
        EXPECT_NEAR(voce(p, compresse), c.compresse, 5e-6) << c.M;
        EXPECT_EQ(p.bp, 300);
    }
    TDatiFlangiaColonna d;
    d.Inferiore = heb300, d.Superiore = heb240;
    d.Nmax = 50e3, d.Nmin = -600e3, d.M = 80e6, d.V = 60e3;
    const auto p = ProgettaFlangiaColonna(d);
    EXPECT_EQ(p.s, 30);
    EXPECT_EQ(p.w, 220);
    EXPECT_EQ(p.hp, 440);
    EXPECT_NEAR(p.mInf, 25.474517, 1e-6);
    EXPECT_NEAR(p.mSup, 55.474517, 1e-6);
    EXPECT_NEAR(p.FTRdInf, 372524.2908, 1e-3);
    EXPECT_NEAR(p.FTRdSup, 298959.6254, 1e-3);
    EXPECT_NEAR(p.TrazioneBullone, 196893.1699, 1e-3);
    EXPECT_NEAR(voce(p, "Bulloni a taglio e trazione (con la forza di leva)"), 0.80234, 5e-6);
    EXPECT_NEAR(voce(p, "Saldature delle ali della colonna superiore (per mm)"), 0.95931, 5e-6);
    EXPECT_NEAR(voce(p, "Taglio dei bulloni"), 0.11066, 5e-6);
    EXPECT_NEAR(voce(p, "Punzonamento della flangia"), 0.32153, 5e-6);
    // Thinner or with smaller bolts it does not hold.
    auto sottile = d;
    sottile.Spessori = {20};
    sottile.Diametri = {24};
    const auto q = ProgettaFlangiaColonna(sottile);
    EXPECT_FALSE(q.Verificato());
    EXPECT_NEAR(voce(q, tstubSup), 1.16187, 5e-6);
    // Compressed throughout, 20 mm: the plates bent over the flanges' offset.
    auto compressa = d;
    compressa.Nmax = -200e3, compressa.Nmin = -800e3, compressa.M = 10e6, compressa.V = 20e3;
    compressa.Spessori = {20}, compressa.Diametri = {16};
    EXPECT_NEAR(voce(ProgettaFlangiaColonna(compressa), compresse), 1.02617, 5e-6);
    // Two equal columns: no offset, no such check.
    auto uguali = d;
    uguali.Superiore = uguali.Inferiore;
    const auto u = ProgettaFlangiaColonna(uguali);
    EXPECT_TRUE(u.Verificato()) << u.Messaggio;
    EXPECT_TRUE(std::none_of(u.Verifiche.begin(), u.Verifiche.end(), [&](const auto& v) { return v.Nome == compresse; }));
    sottile.Spessori = {25};
    sottile.Diametri = {20};
    EXPECT_NEAR(voce(ProgettaFlangiaColonna(sottile), "Bulloni a taglio e trazione (con la forza di leva)"), 1.11778,
                5e-6);

    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneFlangiaColonna(dir / "flangia_colonna.rtf", d, p));
    const auto rel = Paragrafi(dir / "flangia_colonna.rtf");
    EXPECT_TRUE(Contiene(rel, "Flange: due piastre 300 x 440 x 25 mm; 4 bulloni M24 classe 8.8"));
    EXPECT_TRUE(Contiene(rel, "Saldature delle ali della colonna superiore (per mm)|"));
    EXPECT_TRUE(Contiene(rel, "UNIONE VERIFICATA"));
    const auto fogli = DisegnaFlangiaColonna(dir / "FlangiaColonna", d, p);
    ASSERT_EQ(fogli.size(), 1u);
    const auto esito = controllo_dxf::Controlla(fogli[0]);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }

    // 250 kN·m: no plate of the list with any bolt.
    auto forte = d;
    forte.Nmax = forte.Nmin = 0, forte.M = 250e6;
    const auto r = ProgettaFlangiaColonna(forte);
    EXPECT_FALSE(r.Verificato());
    EXPECT_EQ(r.Errore, ERR_NessunaFlangiaColonna);
    EXPECT_EQ(r.Messaggio, "Nessuno spessore delle flange e nessun diametro dei bulloni verificano il giunto");
    EXPECT_TRUE(DisegnaFlangiaColonna(dir / "Rifiutata", forte, r).empty());
    ASSERT_TRUE(RelazioneFlangiaColonna(dir / "flangia_colonna.rtf", forte, r));
    EXPECT_TRUE(Contiene(Paragrafi(dir / "flangia_colonna.rtf"), "UNIONE NON VERIFICATA: Nessuno spessore delle flange"));
    // Flanges 100 wide: M24's gauge 20 mm below 2.4 d0, an error, no check.
    auto stretta = d;
    stretta.Inferiore = stretta.Superiore = {"HEA 100", 96, 100, 5, 8, 12, 0};
    stretta.Diametri = {24};
    stretta.M = 5e6;
    const auto z = ProgettaFlangiaColonna(stretta);
    EXPECT_EQ(z.Errore, ERR_P2);
    EXPECT_TRUE(z.Verifiche.empty());
    auto nan = d;
    nan.V = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ProgettaFlangiaColonna(nan).Errore, ERR_DatiNonValidi);
    nan = d;
    nan.Nmax = -700e3;
    EXPECT_EQ(ProgettaFlangiaColonna(nan).Errore, ERR_DatiNonValidi);
}

// The gusset of an X of four L 80x8 at a node of bracing alone
// (riferimenti/fazzoletto_controventi.py): from 8 mm, 10 mm fails on the
// strut of line 2-4 between its groups, 12 mm holds with 2 M24 on braces 1
// and 3 and 2 M16 on braces 2 and 4, each end 78.41 mm from the node; a
// brace with no opposite refused; the report and the outline through the
// DXF check.
TEST(UdfDesigners, FazzolettoDiNodoDeiControventi)
{
    const auto angolare = [](double direzione, double Nmax, double Nmin) {
        TDatiControvento c;
        c.Alzo = direzione, c.Nmax = Nmax, c.Nmin = Nmin, c.b = c.h = 80, c.t = 8;
        return c;
    };
    TDatiFazzolettoControventi d;
    d.tMin = 8;
    d.Controventi = {angolare(35, 150e3, -40e3), angolare(145, 60e3, -120e3), angolare(215, 140e3, -30e3),
                     angolare(325, 50e3, -110e3)};
    const auto p = ProgettaFazzolettoControventi(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_EQ(p.Spessore, 12);
    ASSERT_EQ(p.Controventi.size(), 4u);
    const int diametri[] = {24, 16, 24, 16};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(p.Controventi[k].NumBulloni, 2) << k;
        EXPECT_EQ(p.Controventi[k].Diametro, diametri[k]) << k;
        EXPECT_NEAR(p.Estremi[k], 78.409476, 1e-6) << k;
    }
    EXPECT_NEAR(p.Controventi[0].s, 133.409476, 1e-6);
    EXPECT_NEAR(p.Controventi[0].Lm, 266.818951, 1e-6);
    const auto voce = [&](const std::string& nome) {
        const auto i = std::find_if(p.Verifiche.begin(), p.Verifiche.end(), [&](const auto& v) { return v.Nome == nome; });
        EXPECT_NE(i, p.Verifiche.end()) << nome;
        return i != p.Verifiche.end() ? *i : TVerifica{};
    };
    EXPECT_NEAR(voce("Controvento 1: rottura a blocco dell'angolare").Rapporto(), 0.97859, 5e-6);
    EXPECT_NEAR(voce("Controvento 2: taglio dei bulloni").Rapporto(), 0.99522, 5e-6);
    EXPECT_NEAR(voce("Linea dei controventi 2 e 4: instabilità del fazzoletto compresso fra i bulloni").Resistenza,
                133722.583, 1e-3);
    const auto taglio = voce("Linea dei controventi 1 e 3: taglio del fazzoletto lungo la linea (differenza delle forze)");
    EXPECT_NEAR(taglio.Sollecitazione, 180e3, 1e-6);
    EXPECT_NEAR(taglio.Resistenza, 974073.779, 1e-3);
    EXPECT_GE(p.Contorno.size(), 8u);
    // 10 mm alone: the strut of line 2-4 (1.26039).
    auto sottile = d;
    sottile.tMin = 10, sottile.Spessori = {};
    const auto q = ProgettaFazzolettoControventi(sottile);
    EXPECT_EQ(q.Errore, ERR_NessunCollegamentoControvento);
    const auto i = std::find_if(q.Verifiche.begin(), q.Verifiche.end(), [](const auto& v) {
        return v.Nome == "Linea dei controventi 2 e 4: instabilità del fazzoletto compresso fra i bulloni";
    });
    ASSERT_NE(i, q.Verifiche.end());
    EXPECT_NEAR(i->Rapporto(), 1.26039, 5e-6);

    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneFazzolettoControventi(dir / "fazzoletto_nodo.rtf", d, p));
    const auto rel = Paragrafi(dir / "fazzoletto_nodo.rtf");
    EXPECT_TRUE(Contiene(rel, "Spessore del fazzoletto 12 mm"));
    EXPECT_TRUE(Contiene(rel, "UNIONE VERIFICATA"));
    const auto fogli = DisegnaFazzolettoControventi(dir / "FazzolettoNodo", d, p);
    ASSERT_EQ(fogli.size(), 1u);
    const auto esito = controllo_dxf::Controlla(fogli[0]);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
    EXPECT_TRUE(DisegnaFazzolettoControventi(dir / "Rifiutato", sottile, q).empty());

    // A brace whose line has no other brace: the gusset would take its
    // force nowhere.
    auto storto = d;
    storto.Controventi[3].Alzo = 300;
    const auto z = ProgettaFazzolettoControventi(storto);
    EXPECT_EQ(z.Errore, ERR_ControventiNonInLinea);
    EXPECT_EQ(z.Messaggio, "Fazzoletto dei controventi: previsto per controventi a due a due in linea attraverso il nodo");
    EXPECT_FALSE(z.Verificato());
    auto nan = d;
    nan.Controventi[0].Nmax = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ProgettaFazzolettoControventi(nan).Errore, ERR_DatiNonValidi);
}

// An IPE 300 on the head of a HEB 240 (riferimenti/testa_colonna.py):
// ending there and running over, the plate, bolts and governing figures
// of both; a reaction its web does not take and forces that are no
// numbers refused; the report and, of the designed joint only, the outline
// through the DXF check.
TEST(UdfDesigners, TestaDiColonna)
{
    const auto voce = [](const TTestaColonna& p, const std::string& nome) {
        const auto i = std::find_if(p.Verifiche.begin(), p.Verifiche.end(), [&](const auto& v) { return v.Nome == nome; });
        EXPECT_NE(i, p.Verifiche.end()) << nome;
        return i != p.Verifiche.end() ? i->Rapporto() : -1.0;
    };
    TDatiTestaColonna d;
    d.Colonna = {"HEB 240", 240, 240, 10, 17, 21, 0};
    d.Trave = {"IPE 300", 300, 150, 7.1, 10.7, 15, 0};
    d.R = 400e3, d.Rsu = 150e3, d.H = 60e3, d.HFuori = 15e3;
    const std::string anima = "Anima della trave sotto la reazione (forza locale)";
    const std::string ala = "Riga di bulloni tesa: ala della trave (T-stub)";
    const auto p = ProgettaTestaColonna(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_EQ(p.Spessore, 10);
    EXPECT_EQ(p.Diametro, 16);
    EXPECT_EQ(p.s, 20);
    EXPECT_EQ(p.w, 90);
    EXPECT_EQ(p.Lp, 340);
    EXPECT_NEAR(p.ly, 353.017157, 1e-6);
    EXPECT_NEAR(p.FRdAnima, 477174.9395, 1e-3);
    EXPECT_NEAR(p.FTRdTrave, 109607.3518, 1e-3);
    EXPECT_NEAR(p.TrazioneBullone, 47413.0291, 1e-3);
    EXPECT_NEAR(voce(p, anima), 0.83827, 5e-6);
    EXPECT_NEAR(voce(p, "Riga di bulloni tesa: piastra di testa (T-stub)"), 0.55777, 5e-6);
    EXPECT_NEAR(voce(p, ala), 0.68426, 5e-6);
    EXPECT_NEAR(voce(p, "Bulloni a taglio e trazione (con la forza di leva)"), 0.63096, 5e-6);
    EXPECT_NEAR(voce(p, "Rifollamento della piastra o dell'ala"), 0.20226, 5e-6);
    EXPECT_NEAR(voce(p, "Saldature delle ali della colonna (per mm)"), 0.25123, 5e-6);
    auto passante = d;
    passante.Passante = true;
    const auto q = ProgettaTestaColonna(passante);
    ASSERT_TRUE(q.Verificato()) << q.Messaggio;
    EXPECT_NEAR(q.ly, 387.434313, 1e-6);
    EXPECT_NEAR(voce(q, anima), 0.80017, 5e-6);
    EXPECT_NEAR(voce(q, ala), 0.575, 5e-6);

    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneTestaColonna(dir / "testa_colonna.rtf", d, p));
    const auto rel = Paragrafi(dir / "testa_colonna.rtf");
    EXPECT_TRUE(Contiene(rel, "Piastra di testa 240 x 340 x 10 mm; 4 bulloni M16 classe 8.8"));
    EXPECT_TRUE(Contiene(rel, "Anima della trave sotto la reazione (forza locale)|"));
    // The 15 kN across go on from the lower flange into the beam unchecked
    // (riferimenti/testa_forza_trasversale.py, case A).
    const std::string parziale = "non verificato il passaggio della forza trasversale di 15,00 kN dall'ala inferiore "
                                 "nella trave (flessione dell'anima fuori dal suo piano o torsione della trave, "
                                 "secondo i ritegni della trave): da verificare a parte";
    EXPECT_EQ(p.Parziale, parziale);
    EXPECT_EQ(q.Parziale, parziale);
    EXPECT_TRUE(Contiene(rel, "UNIONE VERIFICATA IN PARTE: " + parziale));
    EXPECT_TRUE(Contiene(rel, "Forza trasversale 15,00 kN: taglio e rifollamento dei bulloni verificati"));
    // No force across (case B), or under 10 N (case D): verified in full.
    for (const double fuori : {0.0, 9.9}) {
        auto senza = d;
        senza.HFuori = fuori;
        const auto x = ProgettaTestaColonna(senza);
        ASSERT_TRUE(x.Verificato()) << fuori;
        EXPECT_TRUE(x.Parziale.empty()) << fuori;
        ASSERT_TRUE(RelazioneTestaColonna(dir / "testa_colonna.rtf", senza, x));
        EXPECT_FALSE(Contiene(Paragrafi(dir / "testa_colonna.rtf"), "IN PARTE")) << fuori;
    }
    EXPECT_NE(TestaTrasversaleDaVerificare(10.0).find("forza trasversale di 0,01 kN"), std::string::npos);
    EXPECT_NE(TestaTrasversaleDaVerificare(-15000.0).find("di 15,00 kN"), std::string::npos);
    const auto fogli = DisegnaTestaColonna(dir / "TestaColonna", passante, q);
    ASSERT_EQ(fogli.size(), 1u);
    const auto esito = controllo_dxf::Controlla(fogli[0]);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }

    // 600 kN on the running beam: its web does not take it.
    auto forte = passante;
    forte.R = 600e3, forte.Rsu = 0, forte.H = 20e3, forte.HFuori = 0;
    const auto r = ProgettaTestaColonna(forte);
    EXPECT_FALSE(r.Verificato());
    EXPECT_EQ(r.Errore, ERR_NessunaTestaColonna);
    EXPECT_EQ(r.Messaggio, "Nessuno spessore della piastra di testa e nessun diametro dei bulloni verificano il giunto");
    EXPECT_TRUE(DisegnaTestaColonna(dir / "Rifiutata", forte, r).empty());
    ASSERT_TRUE(RelazioneTestaColonna(dir / "testa_colonna.rtf", forte, r));
    EXPECT_TRUE(Contiene(Paragrafi(dir / "testa_colonna.rtf"), "UNIONE NON VERIFICATA: Nessuno spessore della piastra"));
    auto nan = d;
    nan.H = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ProgettaTestaColonna(nan).Errore, ERR_DatiNonValidi);
    nan = d;
    nan.R = -1;
    EXPECT_EQ(ProgettaTestaColonna(nan).Errore, ERR_DatiNonValidi);
}

// The head with a brace coming down to it (riferimenti/testa_controvento.py):
// the brace's shares on the head, its gusset under the plate beside the
// column, the plate lengthened to the gusset, the gusset clear of the head's
// nuts; too thick a gusset between the bolts of a narrow beam refused; the
// report and the outline through the DXF check.
TEST(UdfDesigners, TestaDiColonnaConControvento)
{
    const auto voce = [](const TTestaControvento& p, const std::string& nome) {
        const auto i = std::find_if(p.Verifiche.begin(), p.Verifiche.end(), [&](const auto& v) { return v.Nome == nome; });
        EXPECT_NE(i, p.Verifiche.end()) << nome;
        return i != p.Verifiche.end() ? *i : TVerifica{};
    };
    TDatiTestaControvento d;
    d.Testa.Colonna = {"HEB 240", 240, 240, 10, 17, 21, 0};
    d.Testa.Trave = {"IPE 300", 300, 150, 7.1, 10.7, 15, 0};
    d.Testa.R = 100e3, d.Testa.H = 10e3;
    d.Controvento = {45, 50e3, -100e3, 0, 80, 80, 8, 275, 430};
    d.tMin = 8;
    const auto p = ProgettaTestaControvento(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_NEAR(p.DatiTesta.R, 170710.6781, 1e-3);
    EXPECT_NEAR(p.DatiTesta.Rsu, 35355.3391, 1e-3);
    EXPECT_NEAR(p.DatiTesta.H, 80710.6781, 1e-3);
    EXPECT_EQ(p.Testa.Spessore, 10);
    EXPECT_EQ(p.Testa.Diametro, 16);
    EXPECT_EQ(p.LpTesta, 340);
    EXPECT_EQ(p.Testa.Lp, 700);
    EXPECT_EQ(p.Testa.ex, 210);
    EXPECT_NEAR(voce(p, "Anima della trave sotto la reazione (forza locale)").Rapporto(), 0.357753, 5e-6);
    EXPECT_NEAR(voce(p, "Riga di bulloni tesa: ala della trave (T-stub)").Rapporto(), 0.161282, 5e-6);
    EXPECT_NEAR(voce(p, "Bulloni a taglio e trazione (con la forza di leva)").Rapporto(), 0.404502, 5e-6);
    EXPECT_NEAR(voce(p, "Rifollamento della piastra o dell'ala").Rapporto(), 0.263952, 5e-6);
    EXPECT_NEAR(voce(p, "Saldature dell'anima della colonna (per mm)").Rapporto(), 0.351040, 5e-6);
    EXPECT_EQ(p.Controvento.Spessore, 8);
    ASSERT_EQ(p.Controvento.Controventi.size(), 1u);
    const auto& g = p.Controvento.Controventi[0];
    EXPECT_EQ(g.NumBulloni, 3);
    EXPECT_EQ(g.Diametro, 16);
    EXPECT_NEAR(g.s, 277.9899, 1e-4);
    EXPECT_NEAR(g.s - g.e1, 237.9899, 1e-4);
    EXPECT_EQ(g.Lw, 230);
    EXPECT_EQ(g.Lv, 350);
    EXPECT_EQ(g.a, 3);
    EXPECT_EQ(g.aColonna, 3);
    EXPECT_NEAR(voce(p, "Controvento 1: instabilità del fazzoletto compresso").Resistenza, 131682.18, 0.01);
    EXPECT_NEAR(voce(p, "Controvento 1: saldature del fazzoletto alla colonna").Sollecitazione, 0.290313, 5e-6);
    EXPECT_NEAR(voce(p, "Controvento 1: saldature del fazzoletto alla piastra").Sollecitazione, 0.225168, 5e-6);
    const auto luce = voce(p, "Fazzoletto del controvento fra i bulloni della piastra di testa (distanza libera)");
    EXPECT_NEAR(luce.Resistenza, 36.757359, 1e-5);
    EXPECT_NEAR(luce.Sollecitazione, 13.085, 1e-9);

    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneTestaControvento(dir / "testa_controvento.rtf", d, p));
    const auto rel = Paragrafi(dir / "testa_controvento.rtf");
    for (const char* t : {"Trave in testa alla colonna con controvento", "Piastra di testa 240 x 700 x 10 mm",
                          "dall'estremità della piastra 210 mm",
                          "Collegamento dei controventi alla piastra di testa",
                          "Fazzoletto rettangolare nel piano del controvento, saldato alla piastra di testa",
                          "Piastra di testa allungata a 700 mm (progettata 340 mm)",
                          "Controvento 1: saldature del fazzoletto alla colonna|", "UNIONE VERIFICATA"})
        EXPECT_TRUE(Contiene(rel, t)) << t;
    EXPECT_FALSE(Contiene(rel, "UNIONE NON VERIFICATA"));
    EXPECT_FALSE(Contiene(rel, "IN PARTE"));
    EXPECT_TRUE(p.Testa.Parziale.empty());
    // The brace's end shear of 4 kN across the beam, the column's none
    // (riferimenti/testa_forza_trasversale.py, case C): verified in part.
    {
        auto taglio = d;
        taglio.Controvento.V = 4e3;
        const auto x = ProgettaTestaControvento(taglio);
        ASSERT_TRUE(x.Verificato()) << x.Messaggio;
        EXPECT_NEAR(x.DatiTesta.HFuori, 4000, 1e-9);
        EXPECT_EQ(x.Testa.Parziale, TestaTrasversaleDaVerificare(4000));
        EXPECT_NE(x.Testa.Parziale.find("di 4,00 kN"), std::string::npos);
        ASSERT_TRUE(RelazioneTestaControvento(dir / "testa_controvento.rtf", taglio, x));
        EXPECT_TRUE(Contiene(Paragrafi(dir / "testa_controvento.rtf"),
                             "UNIONE VERIFICATA IN PARTE: " + x.Testa.Parziale));
    }
    const auto fogli = DisegnaTestaControvento(dir / "TestaControvento", d, p);
    ASSERT_EQ(fogli.size(), 1u);
    const auto esito = controllo_dxf::Controlla(fogli[0]);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }

    // A narrow beam and a 20 mm gusset: 10.76 mm to the bolts across, the
    // M16 nut wants 13.09: refused, nothing drawn.
    auto stretta = d;
    stretta.Testa.Trave = {"220x110", 220, 110, 5.9, 9.2, 9, 0};
    stretta.tMin = 20;
    const auto q = ProgettaTestaControvento(stretta);
    EXPECT_FALSE(q.Verificato());
    EXPECT_EQ(q.Errore, ERR_FazzolettoTesta);
    EXPECT_EQ(q.Messaggio, "Il fazzoletto del controvento non trova posto fra i bulloni della piastra di testa");
    EXPECT_EQ(q.Testa.w, 50);
    EXPECT_EQ(q.Controvento.Spessore, 20);
    EXPECT_NEAR(q.Luce, 10.757359, 1e-5);
    EXPECT_TRUE(DisegnaTestaControvento(dir / "Rifiutata", stretta, q).empty());
    ASSERT_TRUE(RelazioneTestaControvento(dir / "testa_controvento.rtf", stretta, q));
    EXPECT_TRUE(Contiene(Paragrafi(dir / "testa_controvento.rtf"),
                         "UNIONE NON VERIFICATA: Il fazzoletto del controvento non trova posto"));
    // A brace rising from the head, or flat, is no case of this joint.
    for (const double alzo : {-30.0, 0.0, 90.0}) {
        auto x = d;
        x.Controvento.Alzo = alzo;
        EXPECT_EQ(ProgettaTestaControvento(x).Errore, ERR_DatiNonValidi) << alzo;
    }
}

// The same head with a seat (riferimenti/testa_colonna.py): the 600 kN the
// bare web refused taken by the stiffeners over the column's flanges, 12 mm
// for their ends to bear on the flange (8 would crush); on the beam ending
// there the outer pair has less web; the bolts' and plate's checks as
// without the seat; a slender girder's stiffeners buckle (chi < 1); 800 kN
// the flange's fillets cannot carry refused; the report and the outline.
TEST(UdfDesigners, TestaDiColonnaConSedia)
{
    const auto voce = [](const TTestaColonna& p, const std::string& nome) {
        const auto i = std::find_if(p.Verifiche.begin(), p.Verifiche.end(), [&](const auto& v) { return v.Nome == nome; });
        EXPECT_NE(i, p.Verifiche.end()) << nome;
        return i != p.Verifiche.end() ? i->Rapporto() : -1.0;
    };
    const std::string irr = "Irrigidimenti della sedia sotto la reazione (instabilità)";
    const std::string sald = "Saldature degli irrigidimenti sull'anima (per mm)";
    const std::string appoggio = "Irrigidimenti della sedia: appoggio sulla piattabanda";
    const std::string saldAla = "Saldature degli irrigidimenti sulla piattabanda (per mm)";
    TDatiTestaColonna d;
    d.Colonna = {"HEB 240", 240, 240, 10, 17, 21, 0};
    d.Trave = {"IPE 300", 300, 150, 7.1, 10.7, 15, 0};
    d.Sedia = true;
    d.Passante = true;
    d.R = 600e3, d.H = 20e3;
    const auto p = ProgettaTestaColonna(d);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_EQ(p.Spessore, 10);
    EXPECT_EQ(p.Diametro, 16);
    EXPECT_EQ(p.bs, 65);
    EXPECT_EQ(p.ts, 12);
    EXPECT_NEAR(p.hs, 248.6, 1e-9);
    EXPECT_NEAR(p.As, 3043.1947, 1e-4);
    EXPECT_NEAR(p.NbRdS, 797027.1930, 1e-3);
    EXPECT_EQ(p.cs, 15);
    EXPECT_NEAR(p.AAppoggio, 1200, 1e-9);
    EXPECT_NEAR(p.FRdAppoggio, 314285.7143, 1e-3);
    EXPECT_EQ(p.asAla, 7);
    EXPECT_NEAR(voce(p, irr), 0.37640, 5e-6);
    EXPECT_NEAR(voce(p, sald), 0.43039, 5e-6);
    EXPECT_NEAR(voce(p, appoggio), 0.95455, 5e-6);
    EXPECT_NEAR(voce(p, saldAla), 0.91710, 5e-6);
    // 8 mm only, enough for the strut: its ends crush.
    auto otto = d;
    otto.SpessoriIrrigidimenti = {8};
    const auto o = ProgettaTestaColonna(otto);
    EXPECT_FALSE(o.Verificato());
    EXPECT_NEAR(voce(o, appoggio), 1.43182, 5e-6);
    EXPECT_TRUE(std::none_of(p.Verifiche.begin(), p.Verifiche.end(),
                             [](const auto& v) { return v.Nome == "Anima della trave sotto la reazione (forza locale)"; }));

    auto fine = d;
    fine.Passante = false;
    fine.R = 400e3, fine.Rsu = 150e3, fine.H = 60e3, fine.HFuori = 15e3;
    const auto q = ProgettaTestaColonna(fine);
    ASSERT_TRUE(q.Verificato()) << q.Messaggio;
    EXPECT_NEAR(q.As, 2182.7474, 1e-4);
    EXPECT_NEAR(q.NbRdS, 571671.9298, 1e-3);
    EXPECT_NEAR(voce(q, irr), 0.34985, 5e-6);
    EXPECT_NEAR(voce(q, sald), 0.28693, 5e-6);
    EXPECT_NEAR(voce(q, "Riga di bulloni tesa: ala della trave (T-stub)"), 0.68426, 5e-6);
    EXPECT_EQ(q.ts, 8);
    EXPECT_NEAR(voce(q, appoggio), 0.95455, 5e-6);
    EXPECT_NEAR(voce(q, saldAla), 0.85596, 5e-6);

    // A slender welded girder running over the head: the strut's reduction.
    auto snella = d;
    snella.Trave = {"PRS 1200x150x8x12", 1200, 150, 8, 12, 10, 0};
    snella.R = 400e3;
    const auto g = ProgettaTestaColonna(snella);
    ASSERT_TRUE(g.Verificato()) << g.Messaggio;
    EXPECT_EQ(g.ts, 8);
    EXPECT_NEAR(g.LambdaS, 0.410775, 5e-6);
    EXPECT_NEAR(g.ChiS, 0.891608, 5e-6);
    EXPECT_NEAR(g.NbRdS, 672265.2460, 1e-3);
    EXPECT_NEAR(voce(g, irr), 0.29750, 5e-6);
    EXPECT_NEAR(voce(g, appoggio), 0.86777, 5e-6);
    EXPECT_NEAR(voce(g, saldAla), 0.97268, 5e-6);

    // 800 kN: the flange's fillets, 7 mm at most, fall short whatever the
    // thickness; the thickest's checks shown.
    auto forte = d;
    forte.R = 800e3;
    const auto f = ProgettaTestaColonna(forte);
    EXPECT_FALSE(f.Verificato());
    EXPECT_EQ(f.Errore, ERR_NessunaSedia);
    EXPECT_EQ(f.Messaggio, "Nessuno spessore degli irrigidimenti della sedia verifica il giunto");
    EXPECT_NEAR(voce(f, saldAla), 1.22279, 5e-6);

    // No thickness of the list keeps the outstand within its class.
    auto sottile = d;
    sottile.SpessoriIrrigidimenti = {3};
    EXPECT_EQ(ProgettaTestaColonna(sottile).Errore, ERR_SpazioInsufficiente);

    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneTestaColonna(dir / "testa_sedia.rtf", fine, q));
    const auto rel = Paragrafi(dir / "testa_sedia.rtf");
    EXPECT_TRUE(Contiene(rel, "Trave in testa alla colonna con sedia"));
    EXPECT_TRUE(Contiene(rel, "Sedia: una coppia di irrigidimenti 65 x 8 mm, alti 278,6 mm fra le ali"));
    EXPECT_TRUE(Contiene(rel, "saldature sull'anima a = 3 mm lunghe 248,6 mm; estremità smussate di 15 mm"));
    EXPECT_TRUE(Contiene(rel, "appoggio sulla piattabanda inferiore di area 800 mm², Fc,Rd = 209,52 kN per coppia; "
                              "saldature sulla piattabanda a = 5 mm"));
    EXPECT_TRUE(Contiene(rel, appoggio + "|"));
    EXPECT_TRUE(Contiene(rel, "UNIONE VERIFICATA"));
    const auto fogli = DisegnaTestaColonna(dir / "TestaSedia", fine, q);
    ASSERT_EQ(fogli.size(), 1u);
    const auto esito = controllo_dxf::Controlla(fogli[0]);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
}

// An IPE 300 on the head of a concrete column 300 x 300, C25/30
// (riferimenti/testa_calcestruzzo.py): a plate 250 x 250 x 15 with four M16
// anchors, the concrete under the web governing; the beam running over has
// the web of type (a); the anchors' embedment not given leaves their
// concrete to check apart, one given checks it; 900 kN and a top too
// narrow for the anchors refused; the report and the outline.
TEST(UdfDesigners, TestaSuColonnaInCalcestruzzo)
{
    const auto voce = [](const TTestaCA& p, const std::string& nome) {
        const auto i = std::find_if(p.Verifiche.begin(), p.Verifiche.end(), [&](const auto& v) { return v.Nome == nome; });
        EXPECT_NE(i, p.Verifiche.end()) << nome;
        return i != p.Verifiche.end() ? i->Rapporto() : -1.0;
    };
    TDatiTestaCA d;
    d.Trave = Ipe300();
    d.R = 300e3, d.Rsu = 40e3, d.H = 30e3, d.HFuori = 10e3;
    d.BMax = d.LMax = 300, d.hSupporto = 3000;
    const std::string anima = "Anima della trave sotto la reazione (forza locale)";
    const auto p = ProgettaTestaCA(d);
    ASSERT_TRUE(p.Progettato) << p.Messaggio;
    EXPECT_TRUE(p.CalcestruzzoDaVerificare);
    EXPECT_EQ(p.Spessore, 15);
    EXPECT_EQ(p.Diametro, 16);
    EXPECT_EQ(p.Lp, 250);
    EXPECT_EQ(p.Bp, 250);
    EXPECT_EQ(p.s, 20);
    EXPECT_EQ(p.p, 190);
    EXPECT_NEAR(p.Alfa, 1.2, 1e-12);
    EXPECT_NEAR(p.fjd, 11.333333, 1e-6);
    EXPECT_NEAR(p.c, 51.138235, 1e-6);
    EXPECT_NEAR(p.beff, 109.376469, 1e-6);
    EXPECT_NEAR(p.NRd, 309899.9966, 1e-3);
    EXPECT_NEAR(p.ly, 313.017157, 1e-6);
    EXPECT_NEAR(p.FRdAnima, 449328.3199, 1e-3);
    EXPECT_NEAR(p.m, 16.605887, 1e-6);
    EXPECT_NEAR(p.LeffTirafondi, 81.961775, 1e-6);
    EXPECT_NEAR(p.FTRd, 145427.0457, 1e-3);
    EXPECT_NEAR(voce(p, "Compressione sul calcestruzzo"), 0.96805, 5e-6);
    EXPECT_NEAR(voce(p, anima), 0.66766, 5e-6);
    EXPECT_NEAR(voce(p, "Sollevamento: tirafondi e flessione della piastra"), 0.13753, 5e-6);
    EXPECT_NEAR(voce(p, "Sollevamento: flessione dell'ala della trave"), 0.63444, 5e-6);
    EXPECT_NEAR(voce(p, "Punzonamento della piastra"), 0.04099, 5e-6);
    EXPECT_NEAR(voce(p, "Taglio dei tirafondi"), 0.31726, 5e-6);
    EXPECT_NEAR(voce(p, "Tirafondi a taglio e trazione"), 0.39624, 5e-6);
    EXPECT_NEAR(voce(p, "Saldature dell'ala della trave sulla piastra (per mm)"), 0.14548, 5e-6);
    auto passante = d;
    passante.Passante = true;
    const auto q = ProgettaTestaCA(passante);
    ASSERT_TRUE(q.Progettato) << q.Messaggio;
    EXPECT_NEAR(voce(q, anima), 0.59253, 5e-6);

    // The anchors 300 mm deep: their concrete checked. So near the
    // column's edges it cannot take 31.6 kN of shear; on a top 500 x 500
    // with 5 kN it does, nothing left apart.
    auto ancorati = d;
    ancorati.hef = 300;
    const auto k = ProgettaTestaCA(ancorati);
    EXPECT_FALSE(k.Verificato());
    EXPECT_EQ(k.Errore, ERR_CalcestruzzoTirafondi);
    ancorati.BMax = ancorati.LMax = 500, ancorati.Rsu = 20e3, ancorati.H = 5e3, ancorati.HFuori = 0;
    const auto l = ProgettaTestaCA(ancorati);
    EXPECT_TRUE(l.Verificato()) << l.Messaggio;
    EXPECT_FALSE(l.CalcestruzzoDaVerificare);
    EXPECT_TRUE(std::any_of(l.Verifiche.begin(), l.Verifiche.end(),
                            [](const auto& v) { return v.Nome == "Calcestruzzo: rottura del bordo a taglio"; }));
    // The anchors stand in the column, not in a plinth.
    EXPECT_TRUE(std::any_of(l.Verifiche.begin(), l.Verifiche.end(), [](const auto& v) {
        return v.Nome == "Calcestruzzo: profondità di ancoraggio nella colonna";
    }));

    auto forte = d;
    forte.R = 900e3, forte.Rsu = forte.H = forte.HFuori = 0;
    const auto f = ProgettaTestaCA(forte);
    EXPECT_FALSE(f.Verificato());
    EXPECT_EQ(f.Errore, ERR_NessunaTestaCA);
    EXPECT_EQ(f.Messaggio,
              "Nessuno spessore e nessuna lunghezza della piastra d'appoggio né diametro dei tirafondi verificano il giunto");
    auto stretta = d;
    stretta.BMax = 200;
    EXPECT_EQ(ProgettaTestaCA(stretta).Errore, ERR_SpazioInsufficiente);
    auto nan = d;
    nan.H = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ProgettaTestaCA(nan).Errore, ERR_DatiNonValidi);

    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneTestaCA(dir / "testa_ca.rtf", d, p));
    const auto rel = Paragrafi(dir / "testa_ca.rtf");
    EXPECT_TRUE(Contiene(rel, "Trave in testa a una colonna in calcestruzzo"));
    EXPECT_TRUE(Contiene(rel, "Piastra d'appoggio 250 x 250 x 15 mm; 4 tirafondi M16 classe 8.8 a testa (dado)"));
    // The 10 kN across go on from the lower flange into the beam unchecked
    // (riferimenti/testa_forza_trasversale.py, case F), said before the
    // anchors' concrete; none across and the concrete checked: in full.
    const std::string parziale = "non verificato il passaggio della forza trasversale di 10,00 kN dall'ala inferiore "
                                 "nella trave (flessione dell'anima fuori dal suo piano o torsione della trave, "
                                 "secondo i ritegni della trave): da verificare a parte";
    EXPECT_EQ(p.Parziale, parziale);
    EXPECT_EQ(q.Parziale, parziale);
    EXPECT_TRUE(l.Parziale.empty());
    EXPECT_TRUE(Contiene(rel, "UNIONE VERIFICATA IN PARTE: " + parziale +
                                  "; calcestruzzo attorno ai tirafondi non verificato, profondità di ancoraggio non data"));
    EXPECT_TRUE(Contiene(rel, "Forza trasversale 10,00 kN: tirafondi e saldature dell'ala verificati"));
    EXPECT_TRUE(Contiene(rel, "Forza lungo la trave: dai tirafondi alla piastra e per le saldature all'ala inferiore"));
    ASSERT_TRUE(RelazioneTestaCA(dir / "testa_ca.rtf", ancorati, l));
    {
        const auto piena = Paragrafi(dir / "testa_ca.rtf");
        EXPECT_TRUE(Contiene(piena, "UNIONE VERIFICATA"));
        EXPECT_FALSE(Contiene(piena, "IN PARTE"));
        EXPECT_FALSE(Contiene(piena, "Forza trasversale"));
    }
    ASSERT_TRUE(RelazioneTestaCA(dir / "testa_ca.rtf", forte, f));
    EXPECT_TRUE(Contiene(Paragrafi(dir / "testa_ca.rtf"), "UNIONE NON VERIFICATA: Nessuno spessore e nessuna lunghezza"));
    EXPECT_TRUE(DisegnaTestaCA(dir / "RifiutataCA", forte, f).empty());
    for (const auto* x : {&d, &passante}) {
        const auto fogli = DisegnaTestaCA(dir / (x->Passante ? "TestaCAPassante" : "TestaCA"), *x, ProgettaTestaCA(*x));
        ASSERT_EQ(fogli.size(), 1u);
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
}

} // namespace udf_designers

namespace udf_designers {

// An IPE 300 (its plastic modulus without the root fillets, as the joint
// model gives it) with an end plate on the face of a concrete column 300 x
// 300 (riferimenti/flangia_calcestruzzo.py): 40 kN·m either way, N from
// -20 to +10 kN, V 80 kN, 5 kN across, 500 mm of concrete beyond each
// flange. 15 mm with M20 fails on the flange pressed on the concrete
// (1.22072): 20 mm, M20, the pressed flange governing at 0.92403.
TEST(UdfDesigners, FlangiaSuColonnaInCalcestruzzo)
{
    const auto voce = [](const TEsitoProgetto& p, const std::string& nome) {
        const auto i = std::find_if(p.Verifiche.begin(), p.Verifiche.end(), [&](const auto& v) { return v.Nome == nome; });
        EXPECT_NE(i, p.Verifiche.end()) << nome;
        return i != p.Verifiche.end() ? i->Rapporto() : -1.0;
    };
    TDatiFlangiaCA d;
    d.Trave = Ipe300();
    d.Trave.Wpl = 150 * 10.7 * (300 - 10.7) + 7.1 * (300 - 2 * 10.7) * (300 - 2 * 10.7) / 4;
    d.M = 40e6, d.Nmax = 10e3, d.Nmin = -20e3, d.V = 80e3, d.VFuori = 5e3;
    d.Bs = 300, d.hSupporto = 300, d.Sopra = d.Sotto = 500;
    const std::string momento = "Momento e sforzo normale: fila tesa di tirafondi e ala compressa sul calcestruzzo";
    auto sottile = d;
    sottile.Spessori = {15}, sottile.Diametri = {20};
    const auto s = ProgettaFlangiaCA(sottile);
    EXPECT_EQ(s.Errore, ERR_NessunaFlangiaCA);
    EXPECT_EQ(s.Messaggio, "Nessuno spessore della flangia e nessun diametro dei tirafondi verificano il giunto");
    EXPECT_NEAR(voce(s, momento), 1.22072, 5e-6);
    const auto p = ProgettaFlangiaCA(d);
    ASSERT_TRUE(p.Progettato) << p.Messaggio;
    EXPECT_TRUE(p.CalcestruzzoDaVerificare);
    EXPECT_EQ(p.Spessore, 20);
    EXPECT_EQ(p.Diametro, 20);
    EXPECT_EQ(p.bp, 150);
    EXPECT_EQ(p.hp, 320);
    EXPECT_EQ(p.u, 10);
    EXPECT_EQ(p.s, 25);
    EXPECT_EQ(p.e, 35);
    EXPECT_EQ(p.w, 80);
    EXPECT_NEAR(p.p, 228.6, 1e-9);
    EXPECT_EQ(p.af, 3);
    EXPECT_EQ(p.aw, 3);
    EXPECT_NEAR(p.Alfa, 1.9375, 1e-12);
    EXPECT_NEAR(p.fjd, 18.298611, 1e-6);
    EXPECT_NEAR(p.c, 43.684966, 1e-6);
    EXPECT_NEAR(p.leff, 64.384966, 1e-6);
    EXPECT_NEAR(p.FCRd, 176723.3181, 1e-3);
    EXPECT_NEAR(p.m, 33.055887, 1e-6);
    EXPECT_NEAR(p.LeffRiga, 147.098699, 1e-6);
    EXPECT_NEAR(p.FTPiastra, 233095.2381, 1e-3);
    EXPECT_NEAR(p.FTAnima, 273533.5334, 1e-3);
    EXPECT_NEAR(p.FCAla, 545082.7259, 1e-3);
    EXPECT_NEAR(p.Ft, 160055.9954, 1e-3);
    EXPECT_NEAR(p.Q, 0.0, 1e-6);
    EXPECT_NEAR(voce(p, momento), 0.92403, 5e-6);
    EXPECT_NEAR(voce(p, "Taglio dei tirafondi"), 0.51532, 5e-6);
    EXPECT_NEAR(voce(p, "Tirafondi a taglio e trazione (con la forza di leva)"), 0.92039, 5e-6);
    EXPECT_NEAR(voce(p, "Rifollamento della flangia"), 0.08424, 5e-6);
    EXPECT_NEAR(voce(p, "Punzonamento della flangia"), 0.19606, 5e-6);
    EXPECT_NEAR(voce(p, "Saldature delle ali della trave sulla flangia (per mm)"), 0.77753, 5e-6);
    EXPECT_NEAR(voce(p, "Saldature dell'anima della trave sulla flangia (per mm)"), 0.22954, 5e-6);
    auto meno = d;
    meno.M = 30e6;
    EXPECT_EQ(ProgettaFlangiaCA(meno).Spessore, 15);
    // On a counter-plate, on the joint model's own column (case G): the
    // two plates' plastic moments add, 12 mm with M24.
    auto doppia = d;
    doppia.Contropiastra = true;
    doppia.Bs = doppia.hSupporto = 298, doppia.Sopra = doppia.Sotto = 2850;
    const auto g = ProgettaFlangiaCA(doppia);
    ASSERT_TRUE(g.Progettato) << g.Messaggio;
    EXPECT_EQ(g.Spessore, 12);
    EXPECT_EQ(g.Diametro, 24);
    EXPECT_NEAR(voce(g, momento), 0.99170, 5e-6);
    EXPECT_NEAR(voce(g, "Tirafondi a taglio e trazione (con la forza di leva)"), 0.63880, 5e-6);
    auto doppia20 = doppia;
    doppia20.Spessori = {12}, doppia20.Diametri = {20};
    EXPECT_NEAR(voce(ProgettaFlangiaCA(doppia20), momento), 1.03214, 5e-6);

    // The anchors 250 mm deep: 160 kN pulled out of a 300 mm column's
    // face is more than the concrete round them takes (the row's cone
    // 36.78 kN): refused. A light joint (5 kN·m, N from -10 to 0 kN, V 15
    // kN) on a column 500 x 500 with anchors 300 deep holds, the concrete
    // checked with the rows at their pitch, each anchor at the column's
    // sides and at the nearer concrete end along it, as the base's
    // concrete checks take a plate's four anchors.
    auto ancorati = d;
    ancorati.hef = 250;
    const auto k0 = ProgettaFlangiaCA(ancorati);
    EXPECT_FALSE(k0.Verificato());
    EXPECT_EQ(k0.Errore, ERR_CalcestruzzoTirafondi);
    ancorati.M = 5e6, ancorati.Nmax = 0, ancorati.Nmin = -10e3, ancorati.V = 15e3, ancorati.VFuori = 0;
    ancorati.Bs = ancorati.hSupporto = 500, ancorati.hef = 300;
    const auto k = ProgettaFlangiaCA(ancorati);
    ASSERT_TRUE(k.Verificato()) << k.Messaggio;
    EXPECT_FALSE(k.CalcestruzzoDaVerificare);
    TDatiCalcestruzzoTirafondi c;
    c.hef = 300, c.hSupporto = 500, c.fck = 25, c.Supporto = "nella colonna";
    c.Bs = 500, c.B = k.bp, c.DistBordo = k.e, c.L = k.p + 2 * k.e;
    c.Ls = k.p + 2 * (500 + 10.7 + k.s);
    c.Diametro = k.Diametro, c.Nt = k.Ft, c.Nlato = k.Ft, c.Ft = k.TrazioneTirafondo, c.V = 15e3;
    const auto attesi = VerificheCalcestruzzoTirafondi(c);
    ASSERT_FALSE(attesi.empty());
    for (const auto& a : attesi) {
        const auto i = std::find_if(k.Verifiche.begin(), k.Verifiche.end(), [&](const auto& v) { return v.Nome == a.Nome; });
        ASSERT_NE(i, k.Verifiche.end()) << a.Nome;
        EXPECT_NEAR(i->Sollecitazione, a.Sollecitazione, 1e-6 * (1 + std::abs(a.Sollecitazione))) << a.Nome;
        EXPECT_NEAR(i->Resistenza, a.Resistenza, 1e-6 * (1 + std::abs(a.Resistenza))) << a.Nome;
    }
    EXPECT_TRUE(Contiene(std::vector<std::string>{attesi.front().Nome}, "nella colonna"));

    // No concrete beyond the upper flange (its top flush with a column's
    // top), 120 kN·m, a weak-axis moment, a NaN: refused, never verified.
    auto raso = d;
    raso.Sopra = 0;
    EXPECT_EQ(ProgettaFlangiaCA(raso).Errore, ERR_SpazioInsufficiente);
    auto forte = d;
    forte.M = 120e6;
    const auto f = ProgettaFlangiaCA(forte);
    EXPECT_FALSE(f.Verificato());
    EXPECT_EQ(f.Errore, ERR_NessunaFlangiaCA);
    auto debole = d;
    debole.Mdebole = 2e6;
    EXPECT_EQ(ProgettaFlangiaCA(debole).Messaggio,
              "Momento attorno all'asse debole della trave: la flangia non è progettata per esso");
    auto nan = d;
    nan.V = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ProgettaFlangiaCA(nan).Errore, ERR_DatiNonValidi);

    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneFlangiaCA(dir / "flangia_ca.rtf", d, p));
    const auto rel = Paragrafi(dir / "flangia_ca.rtf");
    EXPECT_TRUE(Contiene(rel, "Trave con flangia sulla faccia di una colonna in calcestruzzo"));
    EXPECT_TRUE(Contiene(rel, "Flangia 150 x 320 x 20 mm, 10 mm oltre ciascuna ala; 4 tirafondi M20 classe 8.8 a testa "
                              "(dado), una fila di due accanto a ciascuna ala a 25 mm dalla sua faccia interna, "
                              "interasse 80 mm, passo fra le file 228,6 mm"));
    EXPECT_TRUE(Contiene(rel, "0,924"));
    EXPECT_TRUE(Contiene(rel, "UNIONE VERIFICATA IN PARTE: calcestruzzo attorno ai tirafondi non verificato"));
    ASSERT_TRUE(RelazioneFlangiaCA(dir / "flangia_ca_no.rtf", forte, f));
    EXPECT_TRUE(Contiene(Paragrafi(dir / "flangia_ca_no.rtf"), "UNIONE NON VERIFICATA: Nessuno spessore della flangia"));
    EXPECT_TRUE(DisegnaFlangiaCA(dir / "RifiutataFlangiaCA", forte, f).empty());
    for (const auto* x : {&d, &ancorati}) {
        const auto fogli = DisegnaFlangiaCA(dir / (x->hef > 0 ? "FlangiaCAAncorata" : "FlangiaCA"), *x, ProgettaFlangiaCA(*x));
        ASSERT_EQ(fogli.size(), 1u);
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
}

} // namespace udf_designers

namespace udf_designers {

// The butt-welded splice (riferimenti/saldatura_testa.py): two HEB 200
// columns and two IPE 300 beams, the section at the cut with its
// elastic resistances; shear over half its resistance lowering them until
// the section fails; a class 4 web refused; a cut at an angle verified in
// part; the report and the outline through the DXF check.
TEST(UdfDesigners, SaldaturaDiTesta)
{
    const auto voce = [](const TSaldaturaTesta& p, const std::string& nome) {
        const auto i = std::find_if(p.Verifiche.begin(), p.Verifiche.end(), [&](const auto& v) { return v.Nome == nome; });
        EXPECT_NE(i, p.Verifiche.end()) << nome;
        return i != p.Verifiche.end() ? i->Rapporto() : -1.0;
    };
    const std::string nm = "Saldature a piena penetrazione: sforzo normale e flessione (sezione del profilo)";
    const std::string taglio = "Saldatura dell'anima: taglio";
    const struct {
        TProfiloI profilo;
        double Nmax, Nmin, M, Mz, V, Vy, Mt;
        bool verificato;
        double u, rho;
    } casi[] = {
        {Heb200(), 50e3, -600e3, 40e6, 5e6, 30e3, 5e3, 0.2e6, true, 0.676650, 0},
        {Ipe300(), 20e3, -20e3, 120e6, 0, 150e3, 0, 0, true, 0.873919, 0},
        {Ipe300(), 20e3, -20e3, 120e6, 0, 250e3, 0, 0, false, 1.032833, 0.153862},
    };
    for (const auto& c : casi) {
        TDatiSaldaturaTesta d;
        d.Profilo = c.profilo, d.Nmax = c.Nmax, d.Nmin = c.Nmin, d.M = c.M, d.Mdebole = c.Mz, d.V = c.V,
        d.VFuori = c.Vy, d.Mt = c.Mt;
        const auto p = ProgettaSaldaturaTesta(d);
        EXPECT_TRUE(p.Progettato) << c.profilo.Nome;
        EXPECT_EQ(p.Verificato(), c.verificato) << c.profilo.Nome << " " << c.V;
        EXPECT_NEAR(voce(p, nm), c.u, 5e-6) << c.profilo.Nome << " " << c.V;
        EXPECT_NEAR(p.Rho, c.rho, 5e-6);
        EXPECT_TRUE(p.Parziale.empty());
        if (!c.verificato)
            EXPECT_EQ(p.Messaggio, "La sezione del profilo al giunto saldato di testa non regge le sollecitazioni");
    }
    TDatiSaldaturaTesta d;
    d.Profilo = Heb200(), d.Nmax = 50e3, d.Nmin = -600e3, d.M = 40e6, d.Mdebole = 5e6, d.V = 30e3, d.VFuori = 5e3,
    d.Mt = 0.2e6;
    const auto p = ProgettaSaldaturaTesta(d);
    EXPECT_DOUBLE_EQ(p.A, 7530.0);
    EXPECT_NEAR(p.Wely, 551347.5, 0.5);
    EXPECT_NEAR(p.LimiteAnima, 51.7722, 5e-4);
    EXPECT_NEAR(voce(p, taglio), 0.0908616, 5e-7);
    EXPECT_NEAR(voce(p, "Torsione (Saint-Venant)"), 0.0403815, 5e-7);
    TDatiSaldaturaTesta b;
    b.Profilo = Ipe300(), b.Nmax = 20e3, b.Nmin = -20e3, b.M = 120e6, b.V = 150e3;
    EXPECT_NEAR(ProgettaSaldaturaTesta(b).VplRd, 359130.15, 0.5);

    // IPE 600 in compression alone: web c/t 42.83 over 38.83, class 4.
    TDatiSaldaturaTesta snella;
    snella.Profilo = {"IPE 600", 600, 220, 12, 19, 24, 0};
    snella.Nmax = snella.Nmin = -500e3;
    const auto s4 = ProgettaSaldaturaTesta(snella);
    EXPECT_EQ(s4.Errore, ERR_SezioneClasse4);
    EXPECT_FALSE(s4.Progettato);
    EXPECT_TRUE(s4.Verifiche.empty());
    EXPECT_NEAR(s4.SnellezzaAnima, 42.8333, 5e-4);
    EXPECT_NEAR(s4.LimiteAnima, 38.8256, 5e-4);
    // Reversed or missing figures.
    auto nan = b;
    nan.Nmax = -50e3;
    EXPECT_EQ(ProgettaSaldaturaTesta(nan).Errore, ERR_DatiNonValidi);
    nan = b;
    nan.M = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ProgettaSaldaturaTesta(nan).Errore, ERR_DatiNonValidi);

    // A cut 10° off square in plan: longer flange welds, the flanges'
    // turn at the joint left to check apart, never "verified".
    auto spigolo = b;
    spigolo.AngoloPianta = 10;
    spigolo.Colonne = false;
    const auto q = ProgettaSaldaturaTesta(spigolo);
    EXPECT_TRUE(q.Verificato());
    EXPECT_NEAR(q.LAla, 152.3, 0.05);
    EXPECT_NEAR(q.LAnima, 278.6, 1e-9);
    EXPECT_EQ(q.Parziale, "non verificata la deviazione delle forze delle ali allo spigolo del giunto (taglio inclinato "
                          "di 10.0° in pianta e 0.0° in prospetto): irrigidimento da verificare a parte");

    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneSaldaturaTesta(dir / "saldatura_testa.rtf", d, p));
    const auto rel = Paragrafi(dir / "saldatura_testa.rtf");
    EXPECT_TRUE(Contiene(rel, "Giunto saldato di testa fra due colonne"));
    EXPECT_TRUE(Contiene(rel, "Ali: 2 saldature di testa a piena penetrazione, spessore 15,0 mm, lunghe 200 mm; anima: 1 "
                              "saldatura di testa a piena penetrazione, spessore 9,0 mm, lunga 170 mm"));
    EXPECT_TRUE(Contiene(rel, nm + "|0,677|1|0,677|verificata|"));
    EXPECT_TRUE(Contiene(rel, "UNIONE VERIFICATA"));
    ASSERT_TRUE(RelazioneSaldaturaTesta(dir / "saldatura_spigolo.rtf", spigolo, q));
    EXPECT_TRUE(Contiene(Paragrafi(dir / "saldatura_spigolo.rtf"), "UNIONE VERIFICATA IN PARTE: non verificata la deviazione"));
    for (const auto& [nome, dati, progetto] :
         {std::tuple{"SaldaturaColonne", d, p}, std::tuple{"SaldaturaTravi", spigolo, q}}) {
        const auto fogli = DisegnaSaldaturaTesta(dir / nome, dati, progetto);
        ASSERT_EQ(fogli.size(), 1u);
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
    EXPECT_TRUE(DisegnaSaldaturaTesta(dir / "Rifiutata", snella, s4).empty());
}

// A beam butt-welded on its support's face (riferimenti/saldatura_appoggio.py):
// an IPE 300 on a HEB 200's flange, every check of the column by the
// script (F), failing in the web panel at 90 kN·m (G), kwc under the
// column's own compression (H); on a HEB 300's web (I) and a secondary
// IPE 200 on an IPE 400's web (J) the web's shear along the weld, the
// flanges' forces across the web left to check apart; the faces a beam
// does not fit refused; reports and sheets through the DXF check.
TEST(UdfDesigners, SaldaturaSuAppoggio)
{
    const auto voce = [](const TSaldaturaAppoggio& p, const std::string& nome) {
        const auto i = std::find_if(p.Verifiche.begin(), p.Verifiche.end(), [&](const auto& v) { return v.Nome == nome; });
        EXPECT_NE(i, p.Verifiche.end()) << nome;
        return i != p.Verifiche.end() ? i->Rapporto() : -1.0;
    };
    const TProfiloI ipe200{"IPE 200", 200, 100, 5.6, 8.5, 12, 0}, ipe400{"IPE 400", 400, 180, 8.6, 13.5, 21, 0},
        heb300{"HEB 300", 300, 300, 11, 19, 27, 0};
    const auto dati = [](TProfiloI trave, TProfiloI appoggio, TFacciaAppoggio f, double M, double V) {
        TDatiSaldaturaAppoggio d;
        d.Trave.Profilo = trave, d.Trave.Nmax = 20e3, d.Trave.Nmin = -20e3, d.Trave.M = M, d.Trave.V = V;
        d.Appoggio = appoggio, d.Faccia = f;
        return d;
    };
    const std::string nm = "Saldature a piena penetrazione: sforzo normale e flessione (sezione del profilo)";
    const std::string pannello = "Pannello d'anima della colonna: taglio";
    const std::string compressione = "Anima della colonna: compressione trasversale";
    const auto f = dati(Ipe300(), Heb200(), TFacciaAppoggio::AlaColonna, 60e6, 100e3);
    const auto p = ProgettaSaldaturaAppoggio(f);
    ASSERT_TRUE(p.Progettato) << p.Messaggio;
    EXPECT_TRUE(p.Verificato());
    EXPECT_TRUE(p.Parziale.empty()) << p.Parziale;
    EXPECT_NEAR(voce(p, nm), 0.444319, 5e-6);
    EXPECT_NEAR(p.Fc, 217397.17, 0.01);
    EXPECT_DOUBLE_EQ(p.k, 1.0);
    EXPECT_DOUBLE_EQ(p.beffAla, 150.0);
    EXPECT_NEAR(p.bMinima, 95.9302, 5e-4);
    EXPECT_NEAR(p.FfcRd, 420357.14, 0.01);
    EXPECT_NEAR(p.beffAnima, 175.7, 1e-9);
    EXPECT_DOUBLE_EQ(p.Avc, 2205.0);
    EXPECT_NEAR(p.Omega, 0.774152, 5e-6);
    EXPECT_NEAR(p.LambdaP, 0.575001, 5e-6);
    EXPECT_NEAR(p.FcwcRd, 320615.03, 0.01);
    EXPECT_NEAR(p.VwpRd, 300077.80, 0.01);
    EXPECT_NEAR(voce(p, "Ala della colonna: flessione trasversale sotto le ali della trave"), 0.517173, 5e-6);
    EXPECT_NEAR(voce(p, compressione), 0.678063, 5e-6);
    EXPECT_NEAR(voce(p, "Anima della colonna: trazione trasversale"), 0.678063, 5e-6);
    EXPECT_NEAR(voce(p, pannello), 0.724469, 5e-6);
    // G: the panel and the web in compression fail, the joint is not verified.
    const auto g = ProgettaSaldaturaAppoggio(dati(Ipe300(), Heb200(), TFacciaAppoggio::AlaColonna, 90e6, 100e3));
    EXPECT_TRUE(g.Progettato);
    EXPECT_FALSE(g.Verificato());
    EXPECT_NEAR(voce(g, pannello), 1.070042, 5e-6);
    EXPECT_NEAR(voce(g, compressione), 1.001499, 5e-6);
    ASSERT_NE(g.Governante(), nullptr);
    EXPECT_EQ(g.Governante()->Nome, pannello);
    // F2: a beam on the other flange under 40 kN·m loads the panel too.
    auto f2 = f;
    f2.VOpposto = 40e6 / 289.3;
    const auto q2 = ProgettaSaldaturaAppoggio(f2);
    EXPECT_FALSE(q2.Verificato());
    EXPECT_NEAR(voce(q2, pannello), 1.185232, 5e-6);
    // H: the column's own compression lowers kwc.
    auto hd = f;
    hd.SigmaAppoggio = 230;
    const auto h = ProgettaSaldaturaAppoggio(hd);
    EXPECT_NEAR(h.kwc, 0.863636, 5e-6);
    EXPECT_NEAR(voce(h, compressione), 0.785125, 5e-6);
    // A weak-axis moment on the flange: verified in part.
    auto zd = f;
    zd.Trave.Mdebole = 2e6;
    EXPECT_EQ(ProgettaSaldaturaAppoggio(zd).Parziale,
              "non verificata la flessione dell'ala della colonna sotto il momento attorno all'asse debole (2.00 kNm) "
              "e la torsione (0.00 kNm) della trave: da verificare a parte");

    // I, J: on a web, the shear along the weld; pinned, verified.
    struct {
        TProfiloI appoggio;
        TFacciaAppoggio faccia;
        double V, VOpposto, rapporto;
        std::string nome;
    } const anime[] = {{heb300, TFacciaAppoggio::AnimaColonna, 50e3, 0, 0.164264,
                        "Anima della colonna: taglio lungo la saldatura dell'anima della trave"},
                       {ipe400, TFacciaAppoggio::AnimaTrave, 60e3, 40e3, 0.420211,
                        "Anima della trave principale: taglio lungo la saldatura dell'anima della trave"}};
    for (const auto& a : anime) {
        auto d = dati(ipe200, a.appoggio, a.faccia, 0, a.V);
        d.Trave.Nmax = d.Trave.Nmin = 0;
        d.VOpposto = a.VOpposto;
        const auto q = ProgettaSaldaturaAppoggio(d);
        ASSERT_TRUE(q.Progettato) << q.Messaggio;
        EXPECT_TRUE(q.Verificato());
        EXPECT_TRUE(q.Parziale.empty()) << q.Parziale;
        EXPECT_DOUBLE_EQ(q.Lw, 183.0);
        EXPECT_NEAR(voce(q, a.nome), a.rapporto, 5e-6);
    }
    EXPECT_NEAR(ProgettaSaldaturaAppoggio(dati(ipe200, ipe400, TFacciaAppoggio::AnimaTrave, 0, 60e3)).VwRd, 237975.53,
                0.01);
    // A moment at a web: the flanges' forces across it are left to check apart.
    const auto w = ProgettaSaldaturaAppoggio(dati(ipe200, ipe400, TFacciaAppoggio::AnimaTrave, 10e6, 30e3));
    EXPECT_TRUE(w.Verificato());
    EXPECT_EQ(w.Parziale, "non verificata l'anima della trave principale sotto le forze delle ali della trave "
                          "ortogonali al suo piano (62.22 kN) e il momento attorno all'asse debole (0.00 kNm): da "
                          "verificare a parte");

    // Faces the beam does not fit: refused, nothing checked.
    const TProfiloI ipe200colonna = ipe200;
    const struct {
        TProfiloI trave, appoggio;
        TFacciaAppoggio faccia;
        const char* testo;
    } strette[] = {{Ipe300(), Ipe300(), TFacciaAppoggio::AnimaTrave,
                    "la trave secondaria (alta 300 mm) non entra fra le ali della principale (249 mm liberi fra i "
                    "raccordi)"},
                   {Heb200(), ipe200colonna, TFacciaAppoggio::AlaColonna,
                    "la trave (ali larghe 200 mm) è più larga dell'ala della colonna (100 mm)"},
                   {Ipe300(), Heb200(), TFacciaAppoggio::AnimaColonna,
                    "la trave (ali larghe 150 mm) non entra fra le ali della colonna (134 mm liberi fra i raccordi)"}};
    for (const auto& k : strette) {
        const auto q = ProgettaSaldaturaAppoggio(dati(k.trave, k.appoggio, k.faccia, 0, 10e3));
        EXPECT_FALSE(q.Progettato);
        EXPECT_EQ(q.Errore, ERR_FacciaSaldatura);
        EXPECT_TRUE(q.Verifiche.empty());
        EXPECT_EQ(q.Messaggio, TestoErrore(ERR_FacciaSaldatura) + ": " + k.testo);
    }
    // A steel whose fu is below fy, and a slender section, are refused.
    auto cattivo = f;
    cattivo.fuTrave = 200;
    EXPECT_EQ(ProgettaSaldaturaAppoggio(cattivo).Errore, ERR_DatiNonValidi);

    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneSaldaturaAppoggio(dir / "saldatura_ala.rtf", f, p));
    const auto rel = Paragrafi(dir / "saldatura_ala.rtf");
    EXPECT_TRUE(Contiene(rel, "Giunto saldato di testa della trave sull'ala della colonna"));
    EXPECT_TRUE(Contiene(rel, pannello + "|217,40 kN|300,08 kN|0,724|verificata|"));
    EXPECT_TRUE(Contiene(rel, "UNIONE VERIFICATA"));
    ASSERT_TRUE(RelazioneSaldaturaAppoggio(dir / "saldatura_anima.rtf",
                                           dati(ipe200, ipe400, TFacciaAppoggio::AnimaTrave, 10e6, 30e3), w));
    const auto relw = Paragrafi(dir / "saldatura_anima.rtf");
    EXPECT_TRUE(Contiene(relw, "Giunto saldato di testa della trave secondaria sull'anima della principale"));
    EXPECT_TRUE(Contiene(relw, "UNIONE VERIFICATA IN PARTE: non verificata l'anima della trave principale"));
    for (const auto& [nome, dd, pp] :
         {std::tuple{"SaldaturaSuAla", f, p},
          std::tuple{"SaldaturaSuAnimaColonna", dati(ipe200, heb300, TFacciaAppoggio::AnimaColonna, 0, 50e3),
                     ProgettaSaldaturaAppoggio(dati(ipe200, heb300, TFacciaAppoggio::AnimaColonna, 0, 50e3))},
          std::tuple{"SaldaturaSuTrave", dati(ipe200, ipe400, TFacciaAppoggio::AnimaTrave, 10e6, 30e3), w}}) {
        const auto fogli = DisegnaSaldaturaAppoggio(dir / nome, dd, pp);
        ASSERT_EQ(fogli.size(), 1u) << nome;
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << nome << esito.log;
        }
    }
    EXPECT_TRUE(DisegnaSaldaturaAppoggio(dir / "Rifiutata", f, ProgettaSaldaturaAppoggio(cattivo)).empty());
}

// Purlins lapped over a beam and welded (riferimenti/sovrapposizione_saldata.py):
// an IPE 120 on an IPE 300, the least throat that holds (L: 3 mm, M: 4 mm),
// none up to 0.7 of the thinner part (N) refused, skewed 30° (O); always
// verified in part, the webs under the reaction left to check apart.
TEST(UdfDesigners, ArcarecciSovrappostiSaldati)
{
    const auto dati = [](double N, double V, double angolo) {
        TDatiSovrapposizioneSaldata d;
        d.Arcareccio = "IPE 120", d.Appoggio = "IPE 300";
        d.bArcareccio = 64, d.hArcareccio = 120, d.tArcareccio = 6.3, d.bAppoggio = 150, d.tAppoggio = 10.7;
        d.Angolo = angolo, d.L = 150 / std::cos(angolo * 3.14159265358979323846 / 180);
        d.N = N, d.V = V, d.VFuori = 1e3;
        return d;
    };
    const struct {
        double N, V, angolo;
        int a;
        double rapporto;
    } casi[] = {{5e3, 8e3, 0, 3, 0.113675}, {50e3, 100e3, 0, 4, 0.881728}, {5e3, 8e3, 30, 3, 0.090698}};
    for (const auto& c : casi) {
        const auto p = ProgettaSovrapposizioneSaldata(dati(c.N, c.V, c.angolo));
        ASSERT_TRUE(p.Progettato) << p.Messaggio;
        EXPECT_TRUE(p.Verificato());
        EXPECT_EQ(p.a, c.a);
        ASSERT_EQ(p.Verifiche.size(), 1u);
        EXPECT_NEAR(p.Verifiche[0].Rapporto(), c.rapporto, 5e-6);
        EXPECT_NEAR(p.fvwd, 233.6571, 5e-4);
        char t[200];
        std::snprintf(t, sizeof t,
                      "non verificate l'anima dell'arcareccio e quella della trave d'appoggio sotto la reazione "
                      "(%.2f kN): da verificare a parte",
                      c.V / 1e3);
        EXPECT_EQ(p.Parziale, t);
    }
    EXPECT_NEAR(dati(0, 0, 30).L, 173.2051, 5e-4);
    const auto n = ProgettaSovrapposizioneSaldata(dati(80e3, 150e3, 0));
    EXPECT_FALSE(n.Progettato);
    EXPECT_EQ(n.Errore, ERR_SaldaturaSovrapposizione);
    EXPECT_EQ(n.Messaggio, "Nessuna gola delle saldature d'angolo dell'arcareccio sulla trave d'appoggio regge le sue "
                           "azioni (gola da 3 a 4 mm, saldature lunghe 150 mm)");
    auto nan = dati(5e3, 8e3, 0);
    nan.M = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ProgettaSovrapposizioneSaldata(nan).Errore, ERR_DatiNonValidi);

    const fs::path dir = Cartella();
    const auto d = dati(5e3, 8e3, 30);
    const auto p = ProgettaSovrapposizioneSaldata(d);
    ASSERT_TRUE(RelazioneSovrapposizioneSaldata(dir / "arcareccio_saldato.rtf", d, p));
    const auto rel = Paragrafi(dir / "arcareccio_saldato.rtf");
    EXPECT_TRUE(Contiene(rel, "Arcareccio sovrapposto alla trave d'appoggio e saldato"));
    EXPECT_TRUE(Contiene(rel, "UNIONE VERIFICATA IN PARTE: non verificate l'anima dell'arcareccio"));
    const auto fogli = DisegnaSovrapposizioneSaldata(dir / "ArcarecioSaldato", d, p);
    ASSERT_EQ(fogli.size(), 1u);
    const auto esito = controllo_dxf::Controlla(fogli[0]);
    if (!esito.saltato) {
        EXPECT_TRUE(esito.ok) << esito.log;
    }
    EXPECT_TRUE(DisegnaSovrapposizioneSaldata(dir / "Rifiutato", d, n).empty());
}

} // namespace udf_designers

namespace udf_designers {

// The flanges a purlin lap's bolts pull apart (riferimenti/
// sovrapposizione_bullonata_leva.py): the IPE 120 on the IPE 300 of case L,
// the support's web given, each flange a T-stub of one bolt: at 8 kN the
// purlin's flange 0.144340, the support's 0.262081, no prying; at 30 kN
// 0.312758 and 0.567880, the support's flange prying: punching 0.144967,
// shear with tension 0.204243. The joint is then whole (the webs apart).
TEST(UdfDesigners, ArcarecciSovrappostiBullonatiEffettoLeva)
{
    TDatiSovrapposizioneBullonata d;
    d.Arcareccio = "IPE 120", d.Appoggio = "IPE 300";
    d.bArcareccio = 64, d.hArcareccio = 120, d.twArcareccio = 4.4, d.tArcareccio = 6.3, d.rArcareccio = 7;
    d.bAppoggio = 150, d.tAppoggio = 10.7, d.twAppoggio = 7.1, d.rAppoggio = 15, d.hAppoggio = 300;
    d.ZonaCentro = 75, d.ZonaMezza = 7.1 / 2 + 15;
    d.N = 5e3, d.VFuori = 1e3;
    const struct {
        double V, ala, appoggio, punzonamento, interazione;
    } casi[] = {{8e3, 0.144340, 0.262081, 0.060971, 0.108719}, {30e3, 0.312758, 0.567880, 0.144967, 0.204243}};
    for (const auto& k : casi) {
        d.V = k.V;
        const auto p = ProgettaSovrapposizioneBullonata(d);
        ASSERT_TRUE(p.Progettato) << p.Messaggio;
        EXPECT_EQ(p.NumBulloni, 4);
        // The six rows, the four of the flanges pulled apart, the two webs.
        ASSERT_EQ(p.Verifiche.size(), 12u);
        EXPECT_EQ(p.Verifiche[6].Nome, "Flessione dell'ala dell'arcareccio tirata dai bulloni (effetto leva)");
        EXPECT_NEAR(p.Verifiche[6].Rapporto(), k.ala, 5e-6);
        EXPECT_EQ(p.Verifiche[7].Nome, "Flessione dell'ala della trave d'appoggio tirata dai bulloni (effetto leva)");
        EXPECT_NEAR(p.Verifiche[7].Rapporto(), k.appoggio, 5e-6);
        EXPECT_NEAR(p.Verifiche[8].Rapporto(), k.punzonamento, 5e-6);
        EXPECT_NEAR(p.Verifiche[9].Rapporto(), k.interazione, 5e-6);
        EXPECT_EQ(p.Parziale.find("effetto leva"), std::string::npos) << p.Parziale;
    }
    // At 30 kN each flange's T-stub of the bolt that governs it, and the
    // report that lists them with their lengths: the purlin's m 8.2, e 16,
    // n 10.25, leff 51.52 (2 π m), FT,Rd 32.66 kN, no prying; the support's
    // m 26.675, e = n = 32.775, leff 32 (the spacing), 17.99 kN, Q 0.99 kN;
    // the most pulled bolt 10.21 kN.
    d.V = 30e3;
    const auto p = ProgettaSovrapposizioneBullonata(d);
    ASSERT_TRUE(p.Progettato) << p.Messaggio;
    const struct {
        const TSovrapposizioneBullonata::TTStubLeva& t;
        double m, e, n, leff, FTRd, Q;
    } stub[] = {{p.LevaArcareccio, 8.2, 16.0, 10.25, 51.52, 32.66, 0.0},
                {p.LevaAppoggio, 26.675, 32.775, 32.775, 32.0, 17.99, 0.99}};
    for (const auto& k : stub) {
        EXPECT_NEAR(k.t.m, k.m, 5e-3);
        EXPECT_NEAR(k.t.e, k.e, 5e-3);
        EXPECT_NEAR(k.t.n, k.n, 5e-3);
        EXPECT_NEAR(k.t.leff, k.leff, 5e-3);
        EXPECT_NEAR(k.t.FTRd / 1e3, k.FTRd, 5e-3);
        EXPECT_NEAR(k.t.Q / 1e3, k.Q, 5e-3);
        EXPECT_NEAR(k.t.F / 1e3, 10.21, 5e-3);
    }
    EXPECT_NEAR(p.ForzaLeva / 1e3, 0.99, 5e-3);
    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneSovrapposizioneBullonata(dir / "arcareccio_leva.rtf", d, p));
    const auto rel = Paragrafi(dir / "arcareccio_leva.rtf");
    for (const char* t : {"Ali tirate dai bulloni, per ciascun bullone un T-stub (EN 1993-1-8 6.2.4",
                          "ala dell'arcareccio: m = 8,2 mm, e = 16 mm, n = 10,25 mm, leff = 51,52 mm, FT,Rd = 32,66 "
                          "kN per il bullone più tirato (10,21 kN), forza di leva Q = 0,00 kN",
                          "leff = 32 mm, FT,Rd = 17,99 kN per il bullone più tirato (10,21 kN), forza di leva Q = 0,99 kN",
                          "forza di leva massima aggiunta alla trazione del bullone 0,99 kN"})
        EXPECT_TRUE(Contiene(rel, t)) << t;
    // Without the support's web its flange is named unchecked.
    auto senza = d;
    senza.twAppoggio = 0;
    const auto q = ProgettaSovrapposizioneBullonata(senza);
    ASSERT_TRUE(q.Progettato) << q.Messaggio;
    EXPECT_DOUBLE_EQ(q.LevaAppoggio.leff, 0);
    ASSERT_TRUE(RelazioneSovrapposizioneBullonata(dir / "arcareccio_leva_senza.rtf", senza, q));
    EXPECT_TRUE(Contiene(Paragrafi(dir / "arcareccio_leva_senza.rtf"),
                         "ala della trave d'appoggio non verificata (anima non data)"));
}

// Purlins lapped over their support and bolted (riferimenti/
// sovrapposizione_bullonata.py): an IPE 120 on an IPE 300 (L: four M12,
// one row a side of the web; O: skewed 30°) or a HEB 300 (M: two rows a
// side), the fewest rows that hold; none holding (N) and an M16 that finds
// no room on the purlin's flange refused; always verified in part.
TEST(UdfDesigners, ArcarecciSovrappostiBullonati)
{
    const auto dati = [](bool heb, double N, double V, double angolo) {
        TDatiSovrapposizioneBullonata d;
        d.Arcareccio = "IPE 120", d.Appoggio = heb ? "HEB 300" : "IPE 300";
        d.bArcareccio = 64, d.hArcareccio = 120, d.twArcareccio = 4.4, d.tArcareccio = 6.3, d.rArcareccio = 7;
        d.bAppoggio = heb ? 300 : 150, d.tAppoggio = heb ? 19 : 10.7;
        d.ZonaCentro = d.bAppoggio / 2, d.ZonaMezza = heb ? 11.0 / 2 + 27 : 7.1 / 2 + 15;
        d.Angolo = angolo, d.N = N, d.V = V, d.VFuori = 1e3;
        return d;
    };
    const struct {
        bool heb;
        double N, V, angolo;
        int bulloni;
        double interazione;
    } casi[] = {{false, 5e3, 8e3, 0, 4, 0.108719}, {true, 80e3, 100e3, 0, 8, 0.620389}, {false, 5e3, 8e3, 30, 4, 0.108573}};
    for (const auto& c : casi) {
        const auto p = ProgettaSovrapposizioneBullonata(dati(c.heb, c.N, c.V, c.angolo));
        ASSERT_TRUE(p.Progettato) << p.Messaggio;
        EXPECT_TRUE(p.Verificato());
        EXPECT_EQ(p.NumBulloni, c.bulloni);
        // The six rows, then the purlin's flange in bending, the punching
        // and the shear with tension with the prying force.
        ASSERT_EQ(p.Verifiche.size(), 9u);
        EXPECT_NEAR(p.Verifiche[4].Rapporto(), c.interazione, 5e-6);
        EXPECT_NEAR(p.g, 32, 1e-9);
        EXPECT_NEAR(p.FvRd, 32371.2, 1e-6);
        EXPECT_NEAR(p.FtRd, 48556.8, 1e-6);
        EXPECT_EQ(p.Parziale.rfind("non verificate l'anima dell'arcareccio e quella della trave d'appoggio sotto la "
                                   "reazione (",
                                   0),
                  0u)
            << p.Parziale;
        EXPECT_NE(p.Parziale.find("né la flessione dell'ala della trave d'appoggio tirata dai bulloni (effetto leva: "
                                  "anima della trave non data): da verificare a parte"),
                  std::string::npos);
    }
    // L row by row: shear, bearing, tension, punching, shear with tension, net section.
    const auto l = ProgettaSovrapposizioneBullonata(dati(false, 5e3, 8e3, 0));
    const double attesi[] = {0.039379, 0.047792, 0.097076, 0.060971, 0.108719, 0.014452};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(l.Verifiche[i].Rapporto(), attesi[i], 5e-6) << i;
    EXPECT_NEAR(l.BpRd, 77310.06, 5e-2);
    EXPECT_NEAR(l.NtRd, 345981.94, 5e-2);
    ASSERT_EQ(l.Bulloni.size(), 4u);
    EXPECT_NEAR(l.Bulloni[0].x, 32.775, 1e-9);
    const auto m = ProgettaSovrapposizioneBullonata(dati(true, 80e3, 100e3, 0));
    EXPECT_NEAR(m.p1, 47.7, 1e-9);
    EXPECT_NEAR(m.Verifiche[1].Rapporto(), 0.374937, 5e-6);
    const auto n = ProgettaSovrapposizioneBullonata(dati(false, 60e3, 80e3, 0));
    EXPECT_FALSE(n.Progettato);
    EXPECT_EQ(n.Errore, ERR_NessunBullone);
    EXPECT_EQ(n.Messaggio, "Nessun numero di bulloni verifica l'unione (bulloni M12 classe 8.8, da 4 a 4)");
    auto m16 = dati(false, 5e3, 8e3, 0);
    m16.Diametro = 16;
    const auto r = ProgettaSovrapposizioneBullonata(m16);
    EXPECT_EQ(r.Errore, ERR_BulloniSovrapposizione);
    EXPECT_EQ(r.Messaggio, "I bulloni dell'arcareccio non trovano posto sulle ali sovrapposte: M16 (foro 18 mm) a "
                           "21,6 mm dall'asse dell'arcareccio resta a 10,4 mm dal bordo della sua ala, meno di 1,2 d0 = "
                           "21,6 mm");
    EXPECT_NEAR(r.e2, 10.4, 1e-9);
    auto nan = dati(false, 5e3, 8e3, 0);
    nan.Mz = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(ProgettaSovrapposizioneBullonata(nan).Errore, ERR_DatiNonValidi);

    const fs::path dir = Cartella();
    const auto d = dati(false, 5e3, 8e3, 30);
    const auto p = ProgettaSovrapposizioneBullonata(d);
    ASSERT_TRUE(RelazioneSovrapposizioneBullonata(dir / "arcareccio_bullonato.rtf", d, p));
    const auto rel = Paragrafi(dir / "arcareccio_bullonato.rtf");
    EXPECT_TRUE(Contiene(rel, "Arcareccio sovrapposto alla trave d'appoggio e bullonato"));
    EXPECT_TRUE(Contiene(rel, "4 bulloni (foro 13 mm) su due linee a interasse 32 mm"));
    EXPECT_TRUE(Contiene(rel, "UNIONE VERIFICATA IN PARTE: non verificate l'anima dell'arcareccio"));
    for (const auto& [nome, dd] : {std::pair{"ArcareccioBullonato", d}, std::pair{"ArcareccioBullonatoHEB", dati(true, 80e3, 100e3, 0)}}) {
        const auto fogli = DisegnaSovrapposizioneBullonata(dir / nome, dd, ProgettaSovrapposizioneBullonata(dd));
        ASSERT_EQ(fogli.size(), 1u);
        const auto esito = controllo_dxf::Controlla(fogli[0]);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << esito.log;
        }
    }
    EXPECT_TRUE(DisegnaSovrapposizioneBullonata(dir / "RifiutatoBullonato", d, n).empty());
}

} // namespace udf_designers

namespace udf_designers {

// Channel and Z purlins lapped over an IPE 300 (riferimenti/arcarecci_c_z.py):
// their lower flange to one side of the web, the welds' and the bolts'
// middle off the centroid (N turns them) and off the shear centre (V
// twists them). Welded: the heavier weld's flow above the centred
// reading's, a throat more where the centred one held; bolted on one line
// beside the web, the flange tipping on its nearer edge.
TEST(UdfDesigners, ArcarecciACEAZSovrapposti)
{
    struct TProfiloCZ {
        const char* nome;
        TFormaArcareccio forma;
        double h, b, tw, tf, r, ys;
    };
    const TProfiloCZ upn120{"UPN 120", TFormaArcareccio::C, 120, 55, 7, 9, 9, 16.02};
    const TProfiloCZ upn80{"UPN 80", TFormaArcareccio::C, 80, 45, 6, 8, 8, 14.52};
    const TProfiloCZ z160{"Z 160", TFormaArcareccio::Z, 160, 70, 6, 8, 8, 0};
    const auto saldata = [](const TProfiloCZ& a, double N, double V, bool centrato = false) {
        TDatiSovrapposizioneSaldata d;
        d.Arcareccio = a.nome, d.Appoggio = "IPE 300";
        d.Forma = centrato ? TFormaArcareccio::DoppioT : a.forma;
        d.bArcareccio = a.b, d.hArcareccio = a.h, d.twArcareccio = a.tw, d.tArcareccio = a.tf, d.ysArcareccio = a.ys;
        d.bAppoggio = 150, d.tAppoggio = 10.7, d.L = 150;
        d.N = N, d.V = V, d.VFuori = 1e3;
        return d;
    };
    const struct {
        const TProfiloCZ* p;
        double N, V;
        bool centrato;
        int a;
        double rapporto;
    } saldate[] = {{&upn120, 5e3, 8e3, false, 3, 0.179476},  {&upn120, 5e3, 8e3, true, 3, 0.115157},
                   {&upn120, 20e3, 60e3, false, 4, 0.795214}, {&z160, 5e3, 8e3, false, 3, 0.176305}};
    for (const auto& c : saldate) {
        SCOPED_TRACE(std::string(c.p->nome) + (c.centrato ? " centrato" : ""));
        const auto p = ProgettaSovrapposizioneSaldata(saldata(*c.p, c.N, c.V, c.centrato));
        ASSERT_TRUE(p.Progettato) << p.Messaggio;
        EXPECT_EQ(p.a, c.a);
        ASSERT_EQ(p.Verifiche.size(), 1u);
        EXPECT_NEAR(p.Verifiche[0].Rapporto(), c.rapporto, 5e-6);
    }
    // With the purlin's root and the support's web given, both webs under
    // the reaction are checked (arcarecci_c_z.py, EN 1993-1-5 6) and the
    // lap is verified whole; without the support's depth its web is left,
    // and said.
    auto anime = saldata(upn120, 5e3, 8e3);
    anime.rArcareccio = 9, anime.twAppoggio = 7.1, anime.rAppoggio = 15;
    const auto mezza = ProgettaSovrapposizioneSaldata(anime);
    ASSERT_EQ(mezza.Verifiche.size(), 2u);
    EXPECT_NEAR(mezza.Verifiche[1].Rapporto(), 0.033702, 5e-6);
    EXPECT_EQ(mezza.Parziale, "non verificata l'anima della trave d'appoggio sotto la reazione (8.00 kN): da "
                              "verificare a parte");
    anime.hAppoggio = 300;
    const auto intera = ProgettaSovrapposizioneSaldata(anime);
    ASSERT_EQ(intera.Verifiche.size(), 3u);
    EXPECT_EQ(intera.Verifiche[2].Nome, "Anima dell'appoggio sotto l'arcareccio");
    EXPECT_NEAR(intera.Verifiche[2].Rapporto(), 0.053095, 5e-6);
    EXPECT_TRUE(intera.Parziale.empty()) << intera.Parziale;
    EXPECT_TRUE(intera.Verificato());
    // Read as centred, 20 kN and 60 kN hold on 3 mm.
    EXPECT_EQ(ProgettaSovrapposizioneSaldata(saldata(upn120, 20e3, 60e3, true)).a, 3);
    const auto e = EccentricitaArcareccio(TFormaArcareccio::C, 55, 120, 7, 9, 16.02);
    EXPECT_NEAR(e.eBaricentro, 11.48, 1e-9);
    EXPECT_NEAR(e.eTaglio, 44.126686, 5e-6);
    EXPECT_NEAR(EccentricitaArcareccio(TFormaArcareccio::C, 55, 120, 7, 9, 0).eBaricentro, 10.056338, 5e-6);
    EXPECT_NEAR(EccentricitaArcareccio(TFormaArcareccio::Z, 70, 160, 6, 8, 0).eTaglio, 32.0, 1e-9);
    const auto n = ProgettaSovrapposizioneSaldata(saldata(upn120, 20e3, 150e3));
    EXPECT_EQ(n.Errore, ERR_SaldaturaSovrapposizione);
    EXPECT_NE(n.Messaggio.find("(gola da 3 a 6 mm"), std::string::npos) << n.Messaggio;
    // A channel without its web's thickness has no shear centre: refused.
    auto senzaAnima = saldata(upn120, 5e3, 8e3);
    senzaAnima.twArcareccio = 0;
    EXPECT_EQ(ProgettaSovrapposizioneSaldata(senzaAnima).Errore, ERR_DatiNonValidi);

    const auto bullonata = [](const TProfiloCZ& a, double N, double V, int diametro = 12) {
        TDatiSovrapposizioneBullonata d;
        d.Arcareccio = a.nome, d.Appoggio = "IPE 300", d.Forma = a.forma;
        d.bArcareccio = a.b, d.hArcareccio = a.h, d.twArcareccio = a.tw, d.tArcareccio = a.tf, d.rArcareccio = a.r;
        d.ysArcareccio = a.ys;
        d.bAppoggio = 150, d.tAppoggio = 10.7, d.ZonaCentro = 75, d.ZonaMezza = 7.1 / 2 + 15;
        d.N = N, d.V = V, d.VFuori = 1e3, d.Diametro = diametro;
        return d;
    };
    // UPN 120 row by row: shear, bearing, tension, punching, shear with tension, net section.
    const auto c = ProgettaSovrapposizioneBullonata(bullonata(upn120, 5e3, 8e3));
    ASSERT_TRUE(c.Progettato) << c.Messaggio;
    EXPECT_EQ(c.NumBulloni, 2);
    EXPECT_NEAR(c.xLinea, 28, 1e-9);
    EXPECT_NEAR(c.Leva, 27, 1e-9);
    EXPECT_NEAR(c.e2, 27, 1e-9);
    EXPECT_NEAR(c.g, 0, 1e-9);
    ASSERT_EQ(c.Verifiche.size(), 9u);
    const double attesi[] = {0.085790, 0.043189, 0.314577, 0.138306, 0.310488, 0.010980};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(c.Verifiche[i].Rapporto(), attesi[i], 5e-6) << i;
    EXPECT_NEAR(c.FtEd, 15274.87, 5e-2);
    EXPECT_NEAR(c.NtRd, 455390.96, 5e-2);
    for (const auto& b : c.Bulloni)
        EXPECT_NEAR(b.v, 55.0 / 2 - 28, 1e-9);
    EXPECT_NEAR(ProgettaSovrapposizioneBullonata(bullonata(upn120, 5e3, 20e3)).Verifiche[2].Rapporto(), 0.642380, 5e-6);
    const auto nb = ProgettaSovrapposizioneBullonata(bullonata(upn120, 5e3, 40e3));
    EXPECT_EQ(nb.Errore, ERR_NessunBullone);
    EXPECT_EQ(nb.Messaggio, "Nessun numero di bulloni verifica l'unione (bulloni M12 classe 8.8, da 1 a 2)");
    const auto z = ProgettaSovrapposizioneBullonata(bullonata(z160, 5e3, 8e3));
    ASSERT_TRUE(z.Progettato) << z.Messaggio;
    EXPECT_NEAR(z.xLinea, 35, 1e-9);
    EXPECT_EQ(z.NumBulloni, 2);
    EXPECT_NEAR(z.Verifiche[4].Rapporto(), 0.306068, 5e-6);
    // Its flange beside the web an L-stub of one bolt (riferimenti/
    // sovrapposizione_bullonata_leva.py): at 8 kN no prying, at 12 kN a
    // prying force of 1365.15 N per bolt joins the pull.
    ASSERT_EQ(z.Verifiche.size(), 9u);
    EXPECT_NEAR(z.Verifiche[6].Rapporto(), 0.432238, 5e-6);
    EXPECT_NEAR(z.Verifiche[7].Rapporto(), 0.137887, 5e-6);
    EXPECT_NEAR(z.Verifiche[8].Rapporto(), 0.306068, 5e-6);
    const auto z12 = ProgettaSovrapposizioneBullonata(bullonata(z160, 5e3, 12e3));
    ASSERT_TRUE(z12.Progettato) << z12.Messaggio;
    ASSERT_EQ(z12.Verifiche.size(), 9u);
    EXPECT_NEAR(z12.Verifiche[6].Rapporto(), 0.554493, 5e-6);
    EXPECT_NEAR(z12.Verifiche[7].Sollecitazione - z12.FtEd, 1365.15, 0.01);
    EXPECT_NEAR(z12.Verifiche[7].Rapporto(), 0.190791, 5e-6);
    EXPECT_NEAR(z12.Verifiche[8].Rapporto(), 0.382469, 5e-6);
    const auto r = ProgettaSovrapposizioneBullonata(bullonata(upn80, 5e3, 8e3, 20));
    EXPECT_EQ(r.Errore, ERR_BulloniSovrapposizione);
    EXPECT_EQ(r.Messaggio, "I bulloni dell'arcareccio non trovano posto sulle ali sovrapposte: M20 (foro 22 mm) "
                           "sull'ala di 45 mm dell'arcareccio a una sola fila resta fra 25 mm dal dorso dell'anima "
                           "(raccordo) e 18,6 mm dal bordo (1,2 d0): non c'è posto");
    // The toe's limit the refusal names, 45 - 1.2 x 22.
    EXPECT_NEAR(r.d0, 22, 1e-9);
    EXPECT_NEAR(45 - 1.2 * r.d0, 18.6, 1e-9);

    // A cold-formed Z of 2.5 mm: thin sheet, refused.
    auto sottile = bullonata({"Z 200x2.5", TFormaArcareccio::Z, 200, 70, 2.5, 2.5, 3, 0}, 5e3, 8e3);
    const auto zs = ProgettaSovrapposizioneBullonata(sottile);
    EXPECT_EQ(zs.Errore, ERR_DatiNonValidi);
    EXPECT_EQ(zs.Messaggio, "Dati dell'unione non validi: ala di 2,5 mm, sotto 3 mm: profilo sottile (formato a "
                            "freddo), i suoi bulloni vanno verificati con le regole delle lamiere sottili, unione da "
                            "progettare a parte");

    const fs::path dir = Cartella();
    const auto ds = saldata(upn120, 5e3, 8e3);
    const auto ps = ProgettaSovrapposizioneSaldata(ds);
    ASSERT_TRUE(RelazioneSovrapposizioneSaldata(dir / "arcareccio_upn_saldato.rtf", ds, ps));
    EXPECT_TRUE(Contiene(Paragrafi(dir / "arcareccio_upn_saldato.rtf"),
                         "Profilo a C (a U): ala inferiore da un lato dell'anima (tw 7 mm); dalla mezzeria "
                         "dell'ala, baricentro a 11,48 mm e centro di taglio a 44,13 mm"));
    const auto db = bullonata(upn120, 5e3, 8e3);
    ASSERT_TRUE(RelazioneSovrapposizioneBullonata(dir / "arcareccio_upn_bullonato.rtf", db, c));
    EXPECT_TRUE(Contiene(Paragrafi(dir / "arcareccio_upn_bullonato.rtf"),
                         "2 bulloni (foro 13 mm) su una linea (profilo a C) a 28 mm dal dorso dell'anima e 27 mm "
                         "dal bordo dell'ala dell'arcareccio"));
    std::vector<fs::path> fogli = DisegnaSovrapposizioneSaldata(dir / "ArcareccioUPNSaldato", ds, ps);
    const auto dz = saldata(z160, 5e3, 8e3);
    for (const auto& f :
         DisegnaSovrapposizioneSaldata(dir / "ArcareccioZSaldato", dz, ProgettaSovrapposizioneSaldata(dz)))
        fogli.push_back(f);
    for (const auto& f : DisegnaSovrapposizioneBullonata(dir / "ArcareccioUPNBullonato", db, c))
        fogli.push_back(f);
    for (const auto& f : DisegnaSovrapposizioneBullonata(dir / "ArcareccioZBullonato", bullonata(z160, 5e3, 8e3), z))
        fogli.push_back(f);
    ASSERT_EQ(fogli.size(), 4u);
    for (const auto& f : fogli) {
        const auto esito = controllo_dxf::Controlla(f);
        if (!esito.saltato) {
            EXPECT_TRUE(esito.ok) << f << esito.log;
        }
    }
}

// A lapped purlin refused on a fractional length prints it as laid out, to
// the hundredth with a decimal comma (rifiuti_arcarecci.py): whole units would
// show a 45.5 mm flange as "46" and a 100.5 mm support flange as "100", one
// decimal a 10.15 mm edge distance as "10.2", above what the flange has.
TEST(UdfDesigners, RifiutiDegliArcarecciConMisureFrazionarie)
{
    const auto ipe = [] {
        TDatiSovrapposizioneBullonata d;
        d.Arcareccio = "IPE 120", d.Appoggio = "IPE 300";
        d.bArcareccio = 64, d.hArcareccio = 120, d.twArcareccio = 4.4, d.tArcareccio = 6.3, d.rArcareccio = 7;
        d.bAppoggio = 150, d.tAppoggio = 10.7, d.ZonaCentro = 75, d.ZonaMezza = 7.1 / 2 + 15;
        d.N = 5e3, d.V = 8e3, d.VFuori = 1e3;
        return d;
    };
    const std::string posto = "I bulloni dell'arcareccio non trovano posto sulle ali sovrapposte: ";
    struct TCaso {
        const char* nome;
        TDatiSovrapposizioneBullonata d;
        int errore;
        std::string testo;
    };
    std::vector<TCaso> casi;
    {
        auto d = ipe();
        d.tArcareccio = 2.75;
        casi.push_back({"ala sottile", d, ERR_DatiNonValidi,
                        "Dati dell'unione non validi: ala di 2,75 mm, sotto 3 mm: profilo sottile (formato a freddo), "
                        "i suoi bulloni vanno verificati con le regole delle lamiere sottili, unione da progettare a "
                        "parte"});
    }
    {
        auto d = ipe();
        d.bArcareccio = 63.5, d.Diametro = 16;
        casi.push_back({"due linee", d, ERR_BulloniSovrapposizione,
                        posto + "M16 (foro 18 mm) a 21,6 mm dall'asse dell'arcareccio resta a 10,15 mm dal bordo "
                                "della sua ala, meno di 1,2 d0 = 21,6 mm"});
    }
    EXPECT_NEAR(ProgettaSovrapposizioneBullonata(casi.back().d).e2, 10.15, 1e-9);
    {
        auto d = ipe();
        d.Arcareccio = "UPN 80", d.Forma = TFormaArcareccio::C;
        d.hArcareccio = 80, d.bArcareccio = 45.5, d.twArcareccio = 6, d.tArcareccio = 8, d.rArcareccio = 8;
        d.ysArcareccio = 14.52, d.Diametro = 20;
        casi.push_back({"una linea", d, ERR_BulloniSovrapposizione,
                        posto + "M20 (foro 22 mm) sull'ala di 45,5 mm dell'arcareccio a una sola fila resta fra 25 mm "
                                "dal dorso dell'anima (raccordo) e 19,1 mm dal bordo (1,2 d0): non c'è posto"});
    }
    {
        auto d = ipe();
        d.bAppoggio = 100.5, d.ZonaCentro = 50.25, d.ZonaMezza = 30;
        casi.push_back({"ala d'appoggio", d, ERR_BulloniSovrapposizione,
                        posto + "M12 (foro 13 mm) non entra sull'ala di 100,5 mm fuori dalla zona non forabile"});
    }
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto p = ProgettaSovrapposizioneBullonata(c.d);
        EXPECT_FALSE(p.Progettato);
        EXPECT_EQ(p.Errore, c.errore);
        EXPECT_EQ(p.Messaggio, c.testo);
    }

    // Welded: the welds' length the designer tried, as long as they are.
    TDatiSovrapposizioneSaldata w;
    w.Arcareccio = "UPN 120", w.Appoggio = "IPE 300", w.Forma = TFormaArcareccio::C;
    w.bArcareccio = 55, w.hArcareccio = 120, w.twArcareccio = 7, w.tArcareccio = 9, w.ysArcareccio = 16.02;
    w.bAppoggio = 150, w.tAppoggio = 10.7, w.L = 120.25;
    w.N = 20e3, w.V = 150e3, w.VFuori = 1e3;
    const auto n = ProgettaSovrapposizioneSaldata(w);
    EXPECT_EQ(n.Errore, ERR_SaldaturaSovrapposizione);
    EXPECT_NE(n.Messaggio.find("mm, saldature lunghe 120,25 mm)"), std::string::npos) << n.Messaggio;

    // The report of a purlin whose lengths are fractional: as laid out.
    auto r = ipe();
    r.bArcareccio = 64.5, r.tArcareccio = 6.35;
    const auto pr = ProgettaSovrapposizioneBullonata(r);
    ASSERT_TRUE(pr.Progettato) << pr.Messaggio;
    EXPECT_NEAR(pr.e2, 16.25, 1e-9);
    const fs::path dir = Cartella();
    ASSERT_TRUE(RelazioneSovrapposizioneBullonata(dir / "arcareccio_misure_frazionarie.rtf", r, pr));
    const auto rel = Paragrafi(dir / "arcareccio_misure_frazionarie.rtf");
    EXPECT_TRUE(Contiene(rel, "Arcareccio: IPE 120 (b 64,5, h 120, tw 4,4, tf 6,35, r 7 mm"));
    EXPECT_TRUE(Contiene(rel, "su due linee a interasse 32 mm, a 16,25 mm dai bordi dell'ala dell'arcareccio"));
    EXPECT_TRUE(Contiene(rel, "Zona non forabile dell'ala d'appoggio: da 56,45 a 93,55 mm dal bordo"));
}

// What the designers give the bill (parti_unioni.py): a bolt's length from
// the plies it clamps; a fin plate and a cover-plate splice with packs as
// their designers made them, the plates weighed by their outline.
TEST(UdfDesigners, PartiDelleUnioniProgettate)
{
    const struct {
        int d;
        double serraggio, l;
    } lunghezze[] = {{12, 20, 40}, {16, 45.1, 70}, {20, 50.5, 80}, {24, 60, 100}, {30, 150, 190}, {30, 170, 220},
                     {10, 20, 35}, {8, 20, 0}, {20, 0, 0}};
    for (const auto& c : lunghezze)
        EXPECT_DOUBLE_EQ(LunghezzaBullone(c.d, c.serraggio), c.l) << c.d << " " << c.serraggio;
    // An M10 through two 80 mm timber members, a 3 mm washer on each face.
    EXPECT_DOUBLE_EQ(LunghezzaBullone(10, 160, 2), 180);
    TPartiUnione forme;
    forme.Angolare("L 90x9", 275, 90, 9, 11, 200, 1);
    forme.Piastra("Fazzoletto", 355, 12, {{0, 0}, {300, 0}, {0, 200}});
    EXPECT_NEAR(forme.Angolari[0].Area(), 1564.9668, 5e-4);
    EXPECT_NEAR(forme.Angolari[0].Peso(), 2.45700, 5e-5);
    EXPECT_NEAR(forme.Piastre[0].Peso(), 2.826, 1e-9);
    EXPECT_EQ(forme.Piastre[0].Acciaio, "S355");

    struct TPiastraAttesa {
        const char* nome;
        double t, b, l;
        int n;
        double peso;
    };
    struct TBulloniAttesi {
        double l;
        int n;
    };
    const auto controlla = [](const char* caso, const TPartiUnione& p, const std::vector<TPiastraAttesa>& piastre,
                              const std::vector<TBulloniAttesi>& bulloni,
                              const std::vector<std::pair<double, double>>& saldature) {
        ASSERT_EQ(p.Piastre.size(), piastre.size()) << caso;
        for (std::size_t i = 0; i < piastre.size(); ++i) {
            const auto& x = p.Piastre[i];
            const auto& a = piastre[i];
            EXPECT_EQ(x.Nome, a.nome) << caso;
            EXPECT_EQ(x.Acciaio, "S275") << caso;
            EXPECT_DOUBLE_EQ(x.Spessore, a.t) << caso << " " << a.nome;
            EXPECT_DOUBLE_EQ(x.Larghezza(), a.b) << caso << " " << a.nome;
            EXPECT_DOUBLE_EQ(x.Lunghezza(), a.l) << caso << " " << a.nome;
            EXPECT_EQ(x.Numero, a.n) << caso << " " << a.nome;
            EXPECT_NEAR(x.Peso(), a.peso, 5e-6) << caso << " " << a.nome;
        }
        ASSERT_EQ(p.Bulloni.size(), bulloni.size()) << caso;
        for (std::size_t i = 0; i < bulloni.size(); ++i) {
            EXPECT_EQ(p.Bulloni[i].Diametro, 20) << caso;
            EXPECT_EQ(p.Bulloni[i].Classe, "8.8") << caso;
            EXPECT_DOUBLE_EQ(p.Bulloni[i].Lunghezza(), bulloni[i].l) << caso << " " << i;
            EXPECT_EQ(p.Bulloni[i].Numero, bulloni[i].n) << caso << " " << i;
        }
        ASSERT_EQ(p.Saldature.size(), saldature.size()) << caso;
        for (std::size_t i = 0; i < saldature.size(); ++i) {
            EXPECT_DOUBLE_EQ(p.Saldature[i].Gola, saldature[i].first) << caso;
            EXPECT_NEAR(p.Saldature[i].Lunghezza, saldature[i].second, 1e-9) << caso;
        }
    };
    TDatiPiastraAnima a;
    a.Trave = Ipe300();
    a.V = 150e3;
    const auto pa = ProgettaPiastraAnima(a);
    ASSERT_TRUE(pa.Verificato()) << pa.Messaggio;
    controlla("piastra d'anima", pa.Parti, {{"Piastra d'anima", 10, 90, 220, 1, 1.5543}}, {{45, 3}}, {{5, 440}});
    TDatiCoprigiunto g;
    g.Profilo = {"HEB 260", 260, 260, 10, 17.5, 24, 0};
    g.Altro = {"HEB 240", 240, 240, 10, 17, 21, 0};
    g.M = 80e6, g.V = 100e3, g.N = 200e3;
    const auto pg = ProgettaCoprigiunto(g);
    ASSERT_TRUE(pg.Verificato()) << pg.Messaggio;
    controlla("coprigiunto con imbottiture", pg.Parti,
              {{"Coprigiunto d'ala", 10, 240, 470, 2, 8.85480},
               {"Coprigiunto d'anima", 6, 150, 160, 2, 1.13040},
               {"Imbottitura d'ala", 10, 240, 230, 2, 4.33320}},
              {{55, 12}, {50, 2}, {65, 12}, {50, 2}}, {});
    // An extended end-plate splice of two IPE 300: a 15 mm plate on each
    // beam, 150 x (300 + 40 + 40), six bolts through both, each beam's
    // fillets on its plate.
    TDatiFlangia f;
    f.Trave = Ipe300();
    f.M = 80e6, f.V = 100e3;
    const auto pf = ProgettaFlangia(f);
    ASSERT_TRUE(pf.Verificato()) << pf.Messaggio;
    controlla("flangia fra travi", pf.Parti, {{"Flangia", 15, 150, 380, 2, 6.71175}}, {{60, 6}},
              {{6, 1051.6}, {4, 994.4}});
    // A butt-welded splice of two IPE 300: full penetration welds as thick
    // as the flanges, 2 x 150 long, and the web, 300 - 2 x 10.7 long.
    TDatiSaldaturaTesta w;
    w.Profilo = Ipe300(), w.Nmax = 20e3, w.Nmin = -20e3, w.M = 120e6, w.V = 150e3;
    const auto pw = ProgettaSaldaturaTesta(w);
    ASSERT_TRUE(pw.Verificato()) << pw.Messaggio;
    controlla("saldatura di testa", pw.Parti, {}, {}, {{10.7, 300}, {7.1, 278.6}});
    for (const auto& s : pw.Parti.Saldature)
        EXPECT_TRUE(s.PienaPenetrazione);
    // Refused: nothing to bill.
    TDatiPiastraAnima troppo = a;
    troppo.V = 2e6;
    EXPECT_TRUE(ProgettaPiastraAnima(troppo).Parti.Vuota());
}

} // namespace udf_designers

namespace udf_designers {

// The extended end plate of FlangiaEstesa (15 mm) already made and checked,
// not designed again, at two steps of a seismic assessment
// (flangia_esistente_passi.py): M = 30 + 100 λ kN·m, V = 60 + 40 λ kN at
// λ 0.5 and 0.8; the capacity where the largest ratio passes 1, as a
// multiplier and as the steps' PGA (λ ag S, ag S 0.3 g); the bolts of the
// existing joint over FC 1.35.
TEST(UdfDesigners, FlangiaEsistenteAiPassiDellaValutazione)
{
    const auto passo = [](double lamda) {
        TDatiFlangia d;
        d.Trave = Ipe300();
        d.M = 30e6 + lamda * 100e6;
        d.V = 60e3 + lamda * 40e3;
        return d;
    };
    const struct {
        double lamda, rapporto, taglio, rifollamento;
        bool tiene;
    } casi[] = {{0.5, 0.8598, 0.4252, 0.3019, true}, {0.8, 1.1822, 0.4889, 0.3472, false}};
    std::vector<double> lamde, rapporti, pga;
    for (const auto& k : casi) {
        const auto v = VerificaFlangia(passo(k.lamda), 15);
        ASSERT_TRUE(v.Calcolata) << v.Messaggio;
        ASSERT_EQ(v.Verifiche.size(), 3u);
        // The plate stays 15 mm whatever the forces: its moment resistance
        // is the 15 mm plate's even where it fails.
        EXPECT_NEAR(v.Verifiche[0].Resistenza / 1e6, 93.05, 5e-3) << k.lamda;
        EXPECT_NEAR(v.Rapporto, k.rapporto, 5e-4) << k.lamda;
        EXPECT_EQ(v.Governante, "Momento resistente delle file tese");
        EXPECT_NEAR(v.Verifiche[1].Rapporto(), k.taglio, 5e-4) << k.lamda;
        EXPECT_NEAR(v.Verifiche[2].Rapporto(), k.rifollamento, 5e-4) << k.lamda;
        EXPECT_EQ(v.Soddisfatta(), k.tiene) << k.lamda;
        lamde.push_back(k.lamda);
        pga.push_back(k.lamda * 0.25 * 1.2);
        rapporti.push_back(v.Rapporto);
    }
    EXPECT_NEAR(CapacitaUnionePerInterpolazione(lamde, rapporti), 0.6305, 5e-4);
    EXPECT_NEAR(CapacitaUnionePerInterpolazione(pga, rapporti), 0.1891, 5e-4);

    auto fc = passo(0.5);
    fc.FCBulloni = 1.35;
    const auto v = VerificaFlangia(fc, 15);
    ASSERT_TRUE(v.Calcolata) << v.Messaggio;
    EXPECT_NEAR(v.Verifiche[0].Resistenza / 1e6, 85.04, 5e-3);
    EXPECT_NEAR(v.Rapporto, 0.9407, 5e-4);
    EXPECT_NEAR(v.Verifiche[1].Rapporto(), 0.5740, 5e-4);
    // A factor below 1 would raise the bolts beyond their class.
    fc.FCBulloni = 0.8;
    EXPECT_FALSE(VerificaFlangia(fc, 15).Calcolata);
}

// The fin plate of PiastraDAnima (3 bolts) already made and checked at two
// steps, V = 60 + 150 λ kN (piastra_d_anima_esistente.py): 0.8826 at λ 0.6,
// 1.0592 at 0.8, the capacity at 0.7330; its bolts over FC 1.35 govern at
// 150 kN (1.0515); more bolts than the web takes, or fewer than 2, are
// not computed.
TEST(UdfDesigners, PiastraDAnimaEsistenteAiPassi)
{
    TDatiPiastraAnima d;
    d.Trave = Ipe300();
    std::vector<double> lamde, rapporti;
    for (const auto& [lamda, atteso, tiene] : {std::tuple{0.6, 0.8826, true}, std::tuple{0.8, 1.0592, false}}) {
        d.V = (60 + 150 * lamda) * 1e3;
        const auto v = VerificaPiastraAnima(d, 3);
        ASSERT_TRUE(v.Calcolata) << v.Messaggio;
        EXPECT_EQ(v.Verifiche.size(), 6u);
        EXPECT_NEAR(v.Rapporto, atteso, 5e-4) << lamda;
        EXPECT_EQ(v.Governante, "Rifollamento dell'anima della trave");
        EXPECT_EQ(v.Soddisfatta(), tiene);
        lamde.push_back(lamda), rapporti.push_back(v.Rapporto);
    }
    EXPECT_NEAR(CapacitaUnionePerInterpolazione(lamde, rapporti), 0.7330, 5e-4);
    // The same between the steps' shears (kN).
    EXPECT_NEAR(CapacitaUnionePerInterpolazione({150, 180}, rapporti), 169.95, 5e-3);
    d.V = 150e3;
    d.FCBulloni = 1.35;
    const auto f = VerificaPiastraAnima(d, 3);
    ASSERT_TRUE(f.Calcolata) << f.Messaggio;
    EXPECT_EQ(f.Governante, "Taglio dei bulloni");
    EXPECT_NEAR(f.Rapporto, 1.0515, 5e-4);
    EXPECT_NEAR(f.Verifiche[2].Rapporto(), 0.8826, 5e-4);
    d.FCBulloni = 1;
    EXPECT_FALSE(VerificaPiastraAnima(d, 4).Calcolata);
    EXPECT_FALSE(VerificaPiastraAnima(d, 1).Calcolata);
    EXPECT_FALSE(VerificaPiastraAnima(d, 0).Calcolata);
    // The design road still takes the fewest bolts.
    EXPECT_EQ(ProgettaPiastraAnima(d).NumBulloni, 3);
}

// What a joint's check cannot be: a plate of no thickness, a column whose
// stiffeners would be designed again, a check of nil resistance under a
// demand (an infinite ratio, never 0), a check not computed.
TEST(UdfDesigners, VerificaDellUnioneEsistenteNonCalcolata)
{
    TDatiFlangia d;
    d.Trave = Ipe300();
    d.M = 50e6;
    d.V = 50e3;
    EXPECT_FALSE(VerificaFlangia(d, 0).Calcolata);
    EXPECT_TRUE(VerificaFlangia(d, 15, true).Calcolata); // no column: nothing to stiffen
    auto c = d;
    c.Colonna = Heb200();
    const auto r = VerificaFlangia(c, 15, true);
    EXPECT_FALSE(r.Calcolata);
    EXPECT_FALSE(r.Soddisfatta());
    EXPECT_FALSE(r.Messaggio.empty());

    TEsitoProgetto p;
    p.Verifiche = {{"A", 1, 2, true}, {"B", 5, 0, true}};
    auto e = EsitoVerificaUnione(p);
    EXPECT_TRUE(e.Calcolata);
    EXPECT_TRUE(std::isinf(e.Rapporto));
    EXPECT_EQ(e.Governante, "B");
    EXPECT_FALSE(e.Soddisfatta());
    p.Verifiche = {{"A", 1, 2, true}, {"C", 1, 2, false}};
    e = EsitoVerificaUnione(p);
    EXPECT_FALSE(e.Calcolata);
    EXPECT_FALSE(e.Soddisfatta());
    EXPECT_FALSE(EsitoVerificaUnione(TEsitoProgetto{}).Calcolata);
}

// The capacity between the levels of the steps, by hand: linear between
// the last held and the first failed; nothing failed; the first failing;
// held at 1 exactly; an infinite ratio; a ratio not computed; from a
// level 0.
TEST(UdfDesigners, CapacitaDellUnioneFraIPassi)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        std::vector<double> x, r;
        double atteso;
    } casi[] = {
        {{0.2, 0.4, 0.6}, {0.5, 0.8, 1.2}, 0.4 + 0.2 / 0.4 * 0.2},
        {{0.2, 0.4}, {0.5, 0.9}, nan},
        {{0.2, 0.4}, {1.1, 1.5}, 0},
        {{0.2, 0.4}, {1.0, 1.5}, 0.2},
        {{0.2, 0.4}, {0.6, inf}, 0.2},
        {{0.2, 0.4}, {0.6, nan}, nan},
        {{0.0, 0.5}, {0.3, 1.3}, 0.35},
    };
    for (const auto& k : casi) {
        const double c = CapacitaUnionePerInterpolazione(k.x, k.r);
        if (std::isnan(k.atteso))
            EXPECT_TRUE(std::isnan(c)) << k.r.back();
        else
            EXPECT_NEAR(c, k.atteso, 1e-12) << k.r.back();
    }
    EXPECT_THROW(CapacitaUnionePerInterpolazione({0.4, 0.2}, {0.5, 1.2}), vantor::EMovra);
    EXPECT_THROW(CapacitaUnionePerInterpolazione({0.2}, {0.5, 1.2}), vantor::EMovra);
}

// The steel's partial factors by the code in force (EN 1993-1-1 6.1,
// EN 1993-1-8 Table 2.1 with the Italian national annex; NTC 2018 Tab.
// 4.2.VII and 4.2.XII), set for a scope and given back after it; the 15 mm
// end plate the same under the Eurocodes (flangia_esistente_passi.py).
TEST(UdfDesigners, CoefficientiParzialiPerNormativa)
{
    using vantor::TNormativa;
    const struct {
        TNormativa n;
        double m0, m1, m2;
    } casi[] = {{TNormativa::Eurocodici, 1.05, 1.05, 1.25},
                {TNormativa::DM2018, 1.05, 1.05, 1.25},
                {TNormativa::DM2008, 1.05, 1.05, 1.25},
                {TNormativa::Norm0, 1.05, 1.05, 1.25}};
    for (const auto& k : casi) {
        const auto c = CoefficientiAcciaioUnioni(k.n);
        // The codes of the joints read the one table of every code.
        if (k.n != TNormativa::Norm0) {
            const auto t = vantor::CoefficientiAcciaio(k.n);
            EXPECT_DOUBLE_EQ(c.M0, t.M0) << int(k.n);
            EXPECT_DOUBLE_EQ(c.M1, t.M1) << int(k.n);
            EXPECT_DOUBLE_EQ(c.M2, t.M2) << int(k.n);
        }
        EXPECT_DOUBLE_EQ(c.M0, k.m0) << int(k.n);
        EXPECT_DOUBLE_EQ(c.M1, k.m1) << int(k.n);
        EXPECT_DOUBLE_EQ(c.M2, k.m2) << int(k.n);
        const TNormaUnioni norma(k.n);
        EXPECT_DOUBLE_EQ(GammaM0(), k.m0);
        EXPECT_DOUBLE_EQ(GammaM1(), k.m1);
        EXPECT_DOUBLE_EQ(GammaM2(), k.m2);
        EXPECT_NEAR(ResistenzaTrazione(Bullone(20, "8.8")) / 1e3, 141.12, 5e-3);
    }
    EXPECT_EQ(NormaUnioni(), TNormativa::DM2018);
    TDatiFlangia d;
    d.Trave = Ipe300();
    d.M = 80e6;
    d.V = 100e3;
    d.Spessori = {15};
    {
        const TNormaUnioni ec(TNormativa::Eurocodici);
        {
            const TNormaUnioni ntc(TNormativa::DM2018);
            EXPECT_DOUBLE_EQ(GammaM0(), 1.05);
        }
        EXPECT_DOUBLE_EQ(GammaM0(), 1.05);
        const auto p = ProgettaFlangia(d);
        ASSERT_TRUE(p.Verificato()) << p.Messaggio;
        EXPECT_NEAR(p.Fr1 / 1e3, 133.07, 5e-3);
        EXPECT_NEAR(p.Fr2 / 1e3, 198.86, 5e-3);
        EXPECT_NEAR(p.MRd / 1e6, 93.05, 5e-3);
    }
    EXPECT_DOUBLE_EQ(GammaM0(), 1.05);
    EXPECT_NEAR(ProgettaFlangia(d).MRd / 1e6, 93.05, 5e-3);
}

} // namespace udf_designers

namespace udf_designers {

// A base plate made (12 mm, fillets 3 mm, four M20 400 deep: the design of
// 500 kN, 100 kN of uplift, 50 kN of shear), checked under a step's 130 kN of
// uplift and 80 kN of shear (piastra_base_esistente.py): the plate fails, and
// the concrete round the anchors, which the design no longer reaches once
// the plate fails, is checked all the same and governs. Then the throats:
// a fillet the design did not make under a force for it, the embedment not
// given, bad data: not computed, never holding.
TEST(UdfDesigners, PiastraDiBaseEsistenteTutteLeVerifiche)
{
    TDatiPiastraBase b;
    b.Colonna = Heb200();
    b.N = 500e3, b.Nmin = -100e3, b.V = 50e3, b.Bs = b.Ls = 1200, b.hSupporto = 1000, b.hef = 400;
    const auto progetto = ProgettaPiastraBase(b);
    ASSERT_TRUE(progetto.Verificato()) << progetto.Messaggio;
    ASSERT_DOUBLE_EQ(progetto.Spessore, 12);
    ASSERT_DOUBLE_EQ(progetto.SaldaturaAla, 3);
    ASSERT_DOUBLE_EQ(progetto.SaldaturaAnima, 3);
    b.Nmin = -130e3, b.V = 80e3;
    // The design at 12 mm alone stops at the plate.
    auto solo = b;
    solo.Spessori = {12};
    const auto fermo = ProgettaPiastraBase(solo);
    EXPECT_FALSE(fermo.Verificato());
    for (const auto& v : fermo.Verifiche)
        EXPECT_EQ(v.Nome.rfind("Calcestruzzo", 0), std::string::npos) << v.Nome;
    const auto v = VerificaPiastraBase(b, 12, 3, 3);
    ASSERT_TRUE(v.Calcolata) << v.Messaggio;
    EXPECT_FALSE(v.Soddisfatta());
    const auto rapporto = [&](const std::string& nome) {
        for (const auto& c : v.Verifiche)
            if (c.Nome == nome)
                return c.Rapporto();
        ADD_FAILURE() << nome;
        return 0.0;
    };
    const struct {
        const char* nome;
        double atteso;
    } attesi[] = {{"Sollevamento: tirafondi e flessione della piastra", 1.1490},
                  {"Taglio (attrito e tirafondi)", 0.5143},
                  {"Tirafondi a taglio e trazione", 0.6788},
                  {"Saldature delle ali della colonna (per mm)", 0.2612},
                  {"Saldature dell'anima della colonna (per mm)", 0.4258},
                  {"Calcestruzzo: sfilamento del tirafondo", 0.5588},
                  {"Calcestruzzo: rottura del bordo a taglio", 1.0929},
                  {"Calcestruzzo: trazione e taglio", 1.5602}};
    for (const auto& a : attesi)
        EXPECT_NEAR(rapporto(a.nome), a.atteso, 5e-4) << a.nome;
    EXPECT_EQ(v.Governante, "Calcestruzzo: trazione e taglio");
    EXPECT_NEAR(v.Rapporto, 1.5602, 5e-4);
    // Under the design's forces the plate made holds, as designed.
    auto allaProgettazione = b;
    allaProgettazione.Nmin = -100e3, allaProgettazione.V = 50e3;
    EXPECT_TRUE(VerificaPiastraBase(allaProgettazione, 12, 3, 3).Soddisfatta());
    struct Caso {
        const char* nome;
        std::function<void(TDatiPiastraBase&, double&)> cambia;
    };
    for (const Caso& c : {Caso{"saldatura d'anima non fatta", [](TDatiPiastraBase&, double& anima) { anima = 0; }},
                          Caso{"profondità non data", [](TDatiPiastraBase& q, double&) { q.hef = 0; }},
                          Caso{"momento sull'asse debole", [](TDatiPiastraBase& q, double&) { q.Mdebole = 5e6; }}}) {
        auto q = b;
        double anima = 3;
        c.cambia(q, anima);
        const auto e = VerificaPiastraBase(q, 12, 3, anima);
        EXPECT_FALSE(e.Calcolata) << c.nome;
        EXPECT_FALSE(e.Soddisfatta()) << c.nome;
    }
    EXPECT_FALSE(VerificaPiastraBase(b, 0, 3, 3).Calcolata);
    EXPECT_FALSE(VerificaPiastraBase(b, 12, -1, 3).Calcolata);
    // A column in tension throughout: the plate made is checked, not refused.
    auto trazione = b;
    trazione.N = -20e3, trazione.Nmin = -60e3, trazione.V = 20e3;
    const auto t = VerificaPiastraBase(trazione, 12, 3, 3);
    EXPECT_TRUE(t.Calcolata) << t.Messaggio;
    EXPECT_TRUE(t.Soddisfatta()) << t.Governante;
}

// The anchors of the plate of PiastraDiBaseEsistenteTutteLeVerifiche at
// that step (tirafondi_esistenti_fc.py): an existing plate's anchors take
// their steel over the knowledge level's FC as the existing bolts do, a
// threaded rod and a hooked bar alike; the uplift stays with the plate's
// bending. A new design keeps them at their class, and a factor below 1
// is refused.
TEST(UdfDesigners, TirafondiEsistentiSulFattoreDiConfidenza)
{
    TDatiPiastraBase b;
    b.Colonna = Heb200();
    b.N = 500e3, b.Nmin = -130e3, b.V = 80e3, b.Bs = b.Ls = 1200, b.hSupporto = 1000, b.hef = 400;
    const struct {
        TTipoTirafondi tipo;
        double FC, sollevamento, taglio, interazione, FtRd, FvRd;
    } casi[] = {{TTipoTirafondi::Testa, 1.0, 1.1490, 0.5143, 0.6788, 141120.0, 38886.4},
                {TTipoTirafondi::Testa, 1.35, 1.1490, 0.5783, 0.8003, 104533.3, 34586.3},
                {TTipoTirafondi::Uncinato, 1.0, 1.1490, 0.6196, 0.5090, 91875.0, 32281.2},
                {TTipoTirafondi::Uncinato, 1.35, 1.1490, 0.7503, 0.7910, 68055.6, 26656.0}};
    for (const auto& k : casi) {
        const auto acc = AcciaioTirafondi(k.tipo, 20, "8.8", k.FC);
        EXPECT_NEAR(acc.FtRd, k.FtRd, 0.5) << k.FC;
        EXPECT_NEAR(acc.FvRd, k.FvRd, 0.5) << k.FC;
        auto q = b;
        q.Tirafondi = k.tipo;
        q.FCBulloni = k.FC;
        const auto v = VerificaPiastraBase(q, 12, 3, 3);
        ASSERT_TRUE(v.Calcolata) << v.Messaggio;
        const auto rapporto = [&](const std::string& nome) {
            for (const auto& c : v.Verifiche)
                if (c.Nome == nome)
                    return c.Rapporto();
            ADD_FAILURE() << nome;
            return 0.0;
        };
        EXPECT_NEAR(rapporto("Sollevamento: tirafondi e flessione della piastra"), k.sollevamento, 5e-4) << k.FC;
        EXPECT_NEAR(rapporto("Taglio (attrito e tirafondi)"), k.taglio, 5e-4) << k.FC;
        EXPECT_NEAR(rapporto("Tirafondi a taglio e trazione"), k.interazione, 5e-4) << k.FC;
    }
    // The design of a new plate: the anchors at their class.
    auto nuova = b;
    nuova.Nmin = -100e3, nuova.V = 50e3;
    const auto p = ProgettaPiastraBase(nuova);
    ASSERT_TRUE(p.Verificato()) << p.Messaggio;
    EXPECT_DOUBLE_EQ(p.Spessore, 12);
    for (const double fc : {0.8, 0.0, std::numeric_limits<double>::quiet_NaN()}) {
        auto q = b;
        q.FCBulloni = fc;
        EXPECT_FALSE(VerificaPiastraBase(q, 12, 3, 3).Calcolata) << fc;
        EXPECT_FALSE(ProgettaPiastraBase(q).Progettato) << fc;
    }
}

} // namespace udf_designers
