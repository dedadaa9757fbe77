// The strengthened reinforced-concrete section as the checks, the pushover
// and the section details take it: the bars a jacket, a beam enlargement or
// a foundation widening adds, their list and areas, the detached stirrups'
// lengths, the foundation tee's micropiles and connection, the kinds no
// routine handles. Expected positions: tests/checks/riferimenti/rinforzi_sezioni.py.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "calcrun/pushover/UPushoverConsolidamenti.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "esempio_calcolato.h"
#include "calcrun/pushover/UPushoverSezioniNL.h"
#include "checks/strengthening/UPilastriRinforzati.h"
#include "checks/strengthening/USezioneConsolidataCA.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace rinforzi_sezioni_test {

using namespace checks;
namespace fs = std::filesystem;

const std::map<std::string, std::vector<double>>& Riferimento()
{
    static const auto v = [] {
        std::map<std::string, std::vector<double>> m;
        const fs::path script = fs::path(MOVRA_SOURCE_DIR) / "tests/checks/riferimenti/rinforzi_sezioni.py";
        FILE* f = popen(("/usr/bin/python3 '" + script.string() + "' valori").c_str(), "r");
        if (!f) return m;
        char riga[512];
        while (fgets(riga, sizeof riga, f)) {
            std::istringstream in(riga);
            std::string k;
            in >> k;
            for (double x; in >> x;) m[k].push_back(x);
        }
        pclose(f);
        return m;
    }();
    return v;
}
double Rif(const std::string& k, std::size_t i = 0)
{
    const auto& m = Riferimento();
    const auto it = m.find(k);
    if (it == m.end() || i >= it->second.size()) {
        ADD_FAILURE() << "valore di riferimento mancante: " << k;
        return NAN;
    }
    return it->second[i];
}

// The bars against the script's list `nome` (positions about the reference
// point within 1e-4 cm, areas within 1e-5 cm²).
void ConfrontaBarre(const std::vector<TBarraRinforzoTrave>& b, const std::string& nome)
{
    ASSERT_EQ(static_cast<double>(b.size()), Rif(nome + ".n")) << nome;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const std::string k = nome + ".b" + std::to_string(i);
        EXPECT_NEAR(b[i].X, Rif(k, 0), 1e-4) << k;
        EXPECT_NEAR(b[i].Y, Rif(k, 1), 1e-4) << k;
        EXPECT_NEAR(b[i].Area, Rif(k, 2), 1e-5) << k;
    }
}

vantor2::TSezione Rett(float B, float H)
{
    vantor2::TSezione s;
    s.Forma = 'R';
    s.Nome = "R" + std::to_string(int(B)) + "x" + std::to_string(int(H));
    s.D[1] = B;
    s.D[2] = H;
    return s;
}

// 30 × 50 column jacketed 10 cm each side: 4Ø16 at the corners, 2Ø14 on
// each long side, stirrups Ø8.
vantor2::Consolidamento_Record Camicia()
{
    vantor2::Consolidamento_Record r;
    r.Tipo = 15;
    r.Nome = "Camicia";
    r.R[1] = r.R[2] = 10;
    r.B[1] = 16;
    r.B[2] = 14;
    r.B[3] = 0;
    r.B[4] = 2;
    r.B[6] = 10;
    r.B[7] = 8;
    r.B[8] = r.B[9] = 1;
    r.B[10] = 5;
    r.B[11] = 10;
    return r;
}

// The beam kinds on a 30 × 60 beam: corner bars Ø12, bars Ø16 (2 on top, 3
// below), 2 side bars Ø10 per side, stirrups Ø8.
vantor2::Consolidamento_Record Trave(int tipo)
{
    vantor2::Consolidamento_Record r;
    r.Tipo = static_cast<uint8_t>(tipo);
    r.Nome = "Trave " + std::to_string(tipo);
    r.B[1] = 12;
    r.B[2] = 16;
    r.B[3] = 2;
    r.B[4] = 3;
    r.B[5] = 10;
    r.B[6] = 2;
    r.B[7] = 10;
    r.B[8] = 8;
    switch (tipo) {
    case 16: r.R[1] = 10, r.R[2] = 10, r.R[3] = 15, r.R[4] = 20; break;
    case 17: r.R[1] = r.R[2] = r.R[3] = r.R[4] = 10; break;
    case 18: r.R[1] = 20, r.R[2] = 10, r.R[3] = 10; break;
    default: r.R[1] = 40, r.R[2] = 30, r.R[3] = 40; break;
    }
    return r;
}

TEST(RinforziSezioni, CamiciaPilastroBarreAreeETotale)
{
    const auto s = CalcolaSezioneConsolidataCA(Camicia(), Rett(30, 50), 3, 0, 0, 0);
    ASSERT_EQ(s.Esito, EsitoConsolidataOk);
    ConfrontaBarre(s.Ferri, "camicia");
    EXPECT_FLOAT_EQ(s.AreaFerri, 0); // areas kept: no total asked

    // Made equivalent to an existing steel of fyd 3750/1.15: each area × fyd,c/fyd,e.
    const auto c = CalcolaSezioneConsolidataCA(Camicia(), Rett(30, 50), 3, 0, 4500 / 1.15f, 3750 / 1.15f);
    ASSERT_EQ(c.Ferri.size(), 8u);
    EXPECT_NEAR(c.AreaFerri, Rif("camicia.totale"), 1e-4);
    EXPECT_NEAR(c.Ferri[0].Area, Rif("camicia.conv", 0), 1e-5);
    EXPECT_NEAR(c.Ferri[7].Area, Rif("camicia.conv", 1), 1e-5);
    EXPECT_FLOAT_EQ(c.Ferri[5].X, s.Ferri[5].X);
}

// The member check and the pushover section take one list.
TEST(RinforziSezioni, StessaListaPerVerificheEPushover)
{
    for (const auto& r : {Camicia(), Trave(16), Trave(17), Trave(18), Trave(19)}) {
        SCOPED_TRACE(r.Tipo);
        const float H = r.Tipo == 15 ? 50.f : 60.f;
        const auto verifica = CalcolaSezioneConsolidataCA(r, Rett(30, H), 3, 4, 0, 0).Ferri;
        const auto colonna = BarreSezioneConsolidata(r, 30, H, 3, 4);
        calcrun::TCamiciaNL nl;
        ASSERT_TRUE(calcrun::CamiciaDaConsolidamento(r, 30, H, 3, 4, nl));
        ASSERT_EQ(verifica.size(), nl.Barre.size());
        ASSERT_EQ(verifica.size(), colonna.size());
        for (std::size_t i = 0; i < verifica.size(); ++i) {
            EXPECT_NEAR(verifica[i].X, nl.Barre[i].y, 0.01);
            EXPECT_NEAR(verifica[i].Y, nl.Barre[i].z, 0.01);
            EXPECT_FLOAT_EQ(verifica[i].Area, static_cast<float>(nl.Barre[i].Area));
            EXPECT_FLOAT_EQ(verifica[i].X, colonna[i].X);
            EXPECT_FLOAT_EQ(verifica[i].Area, colonna[i].Area);
        }
    }
}

// Kinds 16 to 19: the top and bottom bars with their corners; the side bars
// are drawn but stay out of the list.
TEST(RinforziSezioni, TipiTraveBarreSenzaFerriDiParete)
{
    for (int tipo : {16, 17, 18, 19}) {
        SCOPED_TRACE(tipo);
        const auto s = CalcolaSezioneConsolidataCA(Trave(tipo), Rett(30, 60), 3, 0, 0, 0);
        ASSERT_EQ(s.Esito, EsitoConsolidataOk);
        ConfrontaBarre(s.Ferri, "k" + std::to_string(tipo));
        const auto g = GeometriaSezioneConsolidataRett(Trave(tipo), 30, 60, 3, 0);
        int parete = 0;
        for (const auto& b : g.Barre) parete += !b.InLista;
        EXPECT_EQ(parete, 4); // 2 per side
    }
}

// The detached stirrups: written parts and callout = developed length.
TEST(RinforziSezioni, StaffeEsploseLunghezze)
{
    struct Caso {
        vantor2::Consolidamento_Record r;
        float H;
        std::string chiave;
        std::size_t tratti;
    } casi[] = {{Camicia(), 50, "camicia.staffa", 5}, {Trave(16), 60, "k16.staffa", 3}, {Trave(17), 60, "k17.staffa", 5}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.chiave);
        const auto g = GeometriaSezioneConsolidataRett(c.r, 30, c.H, 3, 0);
        // The column's joint stirrup (Ø10) comes first, then the running one.
        const auto& e = g.Esplose.back();
        ASSERT_EQ(e.Tratti.size(), c.tratti);
        for (std::size_t i = 0; i < c.tratti; ++i) EXPECT_EQ(e.Tratti[i].Lunghezza, Rif(c.chiave, i));
        EXPECT_EQ(e.Lunghezza, Rif(c.chiave, c.tratti));
        const std::string pre = c.r.Tipo == 16 ? "2 x Ø8 L = " : "Ø 8 L = ";
        EXPECT_EQ(e.Didascalia, pre + std::to_string(int(Rif(c.chiave, c.tratti))) + " cm");
    }
    const auto col = GeometriaSezioneConsolidataRett(Camicia(), 30, 50, 3, 0);
    ASSERT_EQ(col.Esplose.size(), 2u);
    EXPECT_EQ(col.Esplose[0].Didascalia, "Ø 10 L = 258 cm (Staffe Nodo)");
    const auto k19 = GeometriaSezioneConsolidataRett(Trave(19), 30, 60, 3, 0);
    EXPECT_EQ(k19.Esplose.back().Lunghezza, Rif("k19.staffa"));
}

// The foundation tee widened both sides (wrapping the overhangs),
// micropiles Ø20 under each widening and two rows of bars through the web.
TConsolTraveFond Fondazione()
{
    vantor2::Consolidamento_Record r;
    r.Tipo = vantor2::ctAllargamentoSezione;
    r.BaseSx = r.BaseDx = 30;
    r.AltezzaAllargamento = 80;
    r.BarreAllargamento[1] = 1;
    r.BarreAllargamento[2] = 2;
    r.BarreAllargamento[3] = 16;
    r.BarreAllargamento[4] = 14;
    r.BarreAllargamento[5] = 1;
    r.BarreAllargamento[6] = 12;
    r.BarreAllargamento[7] = 10;
    r.TipoCollegamento = 3;
    r.InterasseMaxCollegamenti = 100;
    const TSezioneTraveFond s{40, 30, 30, 40, 60};
    auto f = CaricaConsolTraveFond(r, s, 4, {1, 20, 1200, 1});
    f.PosEstradColl = 10;
    f.ArmCollBarrPass = {16, 20};
    return f;
}

TEST(RinforziSezioni, TraveFondazioneAllargata)
{
    vantor2::TSezione sez;
    sez.Forma = 'F';
    sez.D[1] = 40;
    sez.D[2] = 30;
    sez.D[3] = 30;
    sez.H[1] = 40;
    sez.H[2] = 60;
    vantor2::Consolidamento_Record r;
    r.Tipo = vantor2::ctAllargamentoSezione;
    const auto f = Fondazione();
    EXPECT_TRUE(f.TrA_Dx.PresMicropali && f.TrA_Sx.PresMicropali);
    EXPECT_EQ(f.TrA_Dx.TipologiaPali, 2); // a micropile with casing
    const auto s = CalcolaSezioneConsolidataCA(r, sez, 4, 0, 0, 0, &f);
    ASSERT_EQ(s.Esito, EsitoConsolidataOk);
    ConfrontaBarre(s.Ferri, "fond");

    const auto g = GeometriaSezioneTraveFond(SezioneTraveFondDaTipo(sez), f);
    EXPECT_EQ(g.Staffe.size(), 4u); // upper and outer stirrup each side
    ASSERT_EQ(g.Esplose.size(), 4u);
    EXPECT_EQ(g.Esplose[0].Lunghezza, Rif("fond.staffe", 0));
    EXPECT_EQ(g.Esplose[1].Lunghezza, Rif("fond.staffe", 1));
    EXPECT_EQ(g.Esplose[0].Didascalia, "Ø 10 L = 188 cm");
    EXPECT_EQ(g.Esplose[2].Allineamento, "RD"); // the left side's callouts on the left
    ASSERT_EQ(g.Pali.size(), 2u);
    // The pile's axis, the top of its shaft, the other side's axis.
    const float asse = (g.Pali[0][0].X + g.Pali[0][1].X) / 2, asseSx = (g.Pali[1][0].X + g.Pali[1][1].X) / 2;
    EXPECT_NEAR(asse, Rif("fond.palo", 0), 1e-4);
    EXPECT_NEAR(asseSx, Rif("fond.palo", 2), 1e-4);
    EXPECT_NEAR(g.Pali[0][1].X - g.Pali[0][0].X, 20, 1e-4);
    bool fusto = false;
    for (const auto& l : g.Linee)
        fusto |= l.Livello == 2 && std::fabs(l.P1.Y - Rif("fond.palo", 1)) < 1e-4 && std::fabs(l.P2.Y - l.P1.Y) < 1e-6;
    EXPECT_TRUE(fusto);
    // The bars through the web: two rows, each its bar line and the hole's
    // two lines, cut at the web's faces.
    std::vector<TLineaSezione> barre;
    int fori = 0;
    for (const auto& l : g.Linee)
        if (l.Livello <= 1 && std::fabs(l.P2.Y - l.P1.Y) < 1e-6 && l.P1.Y > 50) {
            EXPECT_NEAR(l.P1.X, Rif("fond.collegamento", 0), 1e-4);
            EXPECT_NEAR(l.P2.X, Rif("fond.collegamento", 1), 1e-4);
            if (l.Livello == 1) barre.push_back(l);
            else if (l.Livello == 0) ++fori;
        }
    ASSERT_EQ(barre.size(), 2u);
    EXPECT_EQ(fori, 4);
    EXPECT_NEAR(barre[0].P1.Y, Rif("fond.collegamento", 2), 1e-4);
    EXPECT_NEAR(barre[1].P1.Y, Rif("fond.collegamento", 3), 1e-4);
}

// The widening beside a web with no footing, and standing on the overhangs
// only, with closed stirrups or with stirrups open through the flange.
TEST(RinforziSezioni, TraveFondazioneVarianti)
{
    auto f = Fondazione();
    f.TrA_Dx.PresMicropali = f.TrA_Sx.PresMicropali = false;
    f.Haf_Dx = f.Haf_Sx = 50;
    const TSezioneTraveFond anima{40, 0, 0, 0, 60, true};
    auto g = GeometriaSezioneTraveFond(anima, f);
    auto barre = g.Lista.Barre;
    for (auto& b : barre) b.X -= 20, b.Y -= 30;
    ConfrontaBarre(barre, "anima");
    EXPECT_EQ(g.Staffe.size(), 2u);
    EXPECT_EQ(g.Esplose.size(), 2u);
    EXPECT_TRUE(g.Pali.empty());

    f.Haf_Dx = f.Haf_Sx = 80;
    f.RinforzoSoloSuAla = true;
    for (bool aperte : {false, true}) {
        SCOPED_TRACE(aperte);
        f.TrA_Dx.StaffeNelleAli = f.TrA_Sx.StaffeNelleAli = aperte;
        g = GeometriaSezioneTraveFond({40, 30, 30, 40, 60}, f);
        barre = g.Lista.Barre;
        for (auto& b : barre) b.X -= 50, b.Y -= 50;
        ConfrontaBarre(barre, "ala");
        ASSERT_EQ(g.Staffe.size(), 2u);
        EXPECT_EQ(g.Staffe[0].Aperta, aperte);
        // Open stirrups have no detached copy; their legs run on, hidden,
        // through the overhang (three lines a leg line, two lines a side).
        EXPECT_EQ(g.Esplose.size(), aperte ? 0u : 2u);
        int nascoste = 0;
        for (const auto& l : g.Linee) nascoste += l.Livello == 4;
        EXPECT_EQ(nascoste, aperte ? 12 : 0);
    }
}

// A kind no routine handles on the shape gives its outcome and message,
// never an empty list that reads as "no added steel".
TEST(RinforziSezioni, TipoNonGestito)
{
    vantor2::Consolidamento_Record r;
    r.Tipo = 20;
    r.Nome = "Solaio FRP";
    const auto s = CalcolaSezioneConsolidataCA(r, Rett(30, 50), 3, 0, 0, 0);
    EXPECT_EQ(s.Esito, EsitoConsolidataTipoNonGestito);
    EXPECT_NE(s.Messaggio.find("\"Solaio FRP\" (tipo 20)"), std::string::npos);
    vantor2::TSezione f;
    f.Forma = 'F';
    f.Nome = "TF";
    EXPECT_EQ(CalcolaSezioneConsolidataCA(Camicia(), f, 3, 0, 0, 0).Esito, EsitoConsolidataTipoNonGestito);
    vantor2::TSezione t = Rett(30, 50);
    t.Forma = 'T';
    EXPECT_EQ(CalcolaSezioneConsolidataCA(Camicia(), t, 3, 0, 0, 0).Esito, EsitoConsolidataFormaNonGestita);
}

// Through the model: the type by its number, the added steel's strength
// from the bar steel it names.
TEST(RinforziSezioni, DalModello)
{
    nubrel::TInputMovra m;
    auto& acc = m.EditorMateriali.AcciaioArm(2);
    acc.fyk = 4500;
    acc.GammaS = 1.15f;
    auto r = Camicia();
    r.B[9] = 2;
    m.EditorConsolidamenti.Aggiungi(r);
    const auto s = CalcolaSezioneConsolidataCA(m, 1, Rett(30, 50), 3, 3750 / 1.15f);
    ASSERT_EQ(s.Ferri.size(), 8u);
    EXPECT_NEAR(s.AreaFerri, Rif("camicia.totale"), 1e-4);
    EXPECT_NEAR(s.Ferri[0].Area, Rif("camicia.conv", 0), 1e-4);
    EXPECT_THROW(CalcolaSezioneConsolidataCA(m, 2, Rett(30, 50), 3, 0), vantor::ERangeError);
    r.B[9] = 11;
    m.EditorConsolidamenti.Modifica(0, r);
    EXPECT_THROW(CalcolaSezioneConsolidataCA(m, 1, Rett(30, 50), 3, 0), vantor::ERangeError);
}

// More than 101 added bars is a range error, not a cut list.
TEST(RinforziSezioni, OltreCentounoBarre)
{
    auto r = Camicia();
    r.B[3] = r.B[4] = 25; // 4 + 2 × 25 + 2 × 25 = 104
    EXPECT_THROW(CalcolaSezioneConsolidataCA(r, Rett(30, 50), 3, 0, 0, 0), vantor::ERangeError);
    r.B[3] = r.B[4] = 24; // 100
    EXPECT_EQ(CalcolaSezioneConsolidataCA(r, Rett(30, 50), 3, 0, 0, 0).Ferri.size(), 100u);
}

// A column whose section type carries a strengthening its section cannot
// take (a floor kind on a rectangle) is not checked: it is reported with the
// message, not passed as if it had no strengthening.
TEST(RinforziSezioni, ColonnaConTipoNonGestitoNonVerificabile)
{
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "rinforzo_non_gestito", [&](nubrel::TInputMovra& m) { nubrel::CreaEdificioEsempio(m); });
    ASSERT_TRUE(e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    checkdata::TColonna::FileApri(false);
    auto col = std::make_unique<checkdata::TColonna>();
    bool trovata = false;
    for (int64_t k = 0; k < checkdata::TColonna::FileSize() && !trovata; ++k) {
        col->FileRead(k);
        trovata = col->Mater == checkdata::MatCA && col->Tipologia == 1;
    }
    checkdata::TColonna::FileChiudi();
    ASSERT_TRUE(trovata);
    ASSERT_EQ(e->Modello.EditorTipologie.Tipologia(1).Forma, 'R');
    vantor2::Consolidamento_Record f;
    f.Nome = "Solaio FRP";
    f.Tipo = 20;
    const int n = e->Modello.EditorConsolidamenti.Aggiungi(f);
    vantor2::TSezione s = e->Modello.EditorTipologie.Tipologia(1);
    s.NumConsolidamenti = 1;
    s.Consolidamenti[1] = static_cast<uint8_t>(n + 1);
    e->Modello.ModificaTipologia(1, s);
    TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerColonne);
    try {
        VerificaColonnaCAModello(*col, r);
        ADD_FAILURE() << "colonna verificata senza il suo consolidamento";
    } catch (const ENonVerificabile& x) {
        EXPECT_NE(std::string(x.what()).find("\"Solaio FRP\" (tipo 20)"), std::string::npos) << x.what();
        EXPECT_NE(std::string(x.what()).find("pilastro non verificabile"), std::string::npos) << x.what();
    }
}

} // namespace rinforzi_sezioni_test
