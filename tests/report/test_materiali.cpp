// The materials paragraph: which materials the structure uses, and their
// tables in the written report, with the values worked by hand from the
// norms' formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor2/Materiali.h"
#include "report/UScriviRelazione.h"
#include "prefs/UCampiPiano.h"
#include "report/input/URelazione_Materiali.h"

namespace fs = std::filesystem;
using namespace report;

namespace {

using Tabella = std::vector<std::vector<std::string>>;

struct Scritto {
    std::vector<std::string> paragrafi;
    std::vector<Tabella> tabelle;
};

class Materiali : public EsempioRelazione {
protected:
    // Only the materials paragraph, written and read back by our reader.
    void SetUp() override
    {
        EsempioRelazione::SetUp();
        // The storeys' bars come from the check preferences of the model.
        checkdata::ImpostaPreferenzeVerificheDefault(modello, false);
    }
    void TearDown() override
    {
        // The preferences are the program's: leave them as the next test expects.
        checkdata::PreferenzeVerifiche() = {};
        EsempioRelazione::TearDown();
    }
    Scritto Scrivi()
    {
        RipristinaAlberoParagrafi();
        for (int id = 0; id < static_cast<int>(NodiAlberoParagrafi.size()); ++id)
            if (id != 24)
                NodiAlberoParagrafi[static_cast<std::size_t>(id)] = 0;
        const fs::path file = cartella / "materiali.rtf";
        EXPECT_TRUE(CreaRelazioneSuFile(file).scritto);
        std::ifstream f(file, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        Scritto r;
        bool dentro = false;
        for (const auto& b : vantor::LeggiRtf(s.str()).blocchi) {
            if (const auto* p = std::get_if<vantor::RtfLettoParagrafo>(&b)) {
                if (p->testo.find("Elenco e Caratteristiche dei materiali") != std::string::npos)
                    dentro = true;
                else if (dentro && p->livelloSommario > 0)
                    dentro = false;
                if (dentro && p->testo.find(" - ") != std::string::npos)
                    r.paragrafi.push_back(p->testo);
            } else if (dentro) {
                r.tabelle.push_back(std::get<vantor::RtfLettoTabella>(b).righe);
            }
        }
        return r;
    }
};


TEST_F(Materiali, EsempioCalcestruzzoEAcciaioConValoriDiNorma)
{
    RilevaMaterialiUsatiPerCategoria(modello, modello.EditorMateriali);
    // The frame's concrete is number 1, above the foundations; its bars
    // follow the storeys' preferences.
    EXPECT_TRUE(CalcestruzziUsati[1]);
    EXPECT_TRUE(CalcestruzziUsatiElevazione[1]);
    EXPECT_FALSE(CalcestruzziUsatiFondazione[1]);
    EXPECT_FALSE(CalcestruzziUsati[2]);
    EXPECT_TRUE(AcciaiArmatureUsati[1]);
    EXPECT_EQ(std::count(LegniUsati.begin(), LegniUsati.end(), true), 0);

    const auto s = Scrivi();
    ASSERT_EQ(s.paragrafi.size(), 2u);
    EXPECT_NE(s.paragrafi[0].find("a - Calcestruzzo"), std::string::npos);
    EXPECT_NE(s.paragrafi[1].find("b - Acciaio per C.A."), std::string::npos);
    ASSERT_EQ(s.tabelle.size(), 2u);

    // C25/30 under NTC 2018: 20 columns, one row. fcd = 0.85·250/1.5 =
    // 141.7; fctm = 0.30·25^(2/3) = 2.565 N/mm²; fctk,0.05 = 0.7 fctm =
    // 17.96 daN/cm²; fctd = fctk,0.05/1.5 = 11.97.
    const auto& c = s.tabelle[0];
    ASSERT_EQ(c.size(), 2u);
    ASSERT_EQ(c[0].size(), 20u);
    EXPECT_EQ(c[0][0], "Nome");
    EXPECT_EQ(c[0][12], "fcd SLU [daN/cm²]");
    EXPECT_EQ(c[1][0], "C25/30");
    EXPECT_EQ(c[1][1], "C25/30");
    EXPECT_EQ(c[1][2], "300");
    EXPECT_EQ(c[1][7], "-");     // a new material has no confidence factor
    EXPECT_EQ(c[1][10], "250.0");
    EXPECT_EQ(c[1][11], "-");    // fcm only for existing materials
    EXPECT_EQ(c[1][12], "141.7");
    EXPECT_EQ(c[1][13], "12.0");
    EXPECT_EQ(c[1][16], "18.0");
    EXPECT_EQ(c[1][17], "25.6");

    // B450C: fd SLU = 4500/1.15 = 3913.0; SLE 0.8 fyk = 3600.0; k = 1.20;
    // εud = 0.9·75 = 67.5 ‰.
    const auto& a = s.tabelle[1];
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(a[0].size(), 12u);
    EXPECT_EQ(a[1][1], "B450C");
    EXPECT_EQ(a[1][7], "3913.0");
    EXPECT_EQ(a[1][9], "3600.0");
    EXPECT_EQ(a[1][10], "1.20");
    EXPECT_EQ(a[1][11], "67.50");
}

TEST_F(Materiali, SoloIMaterialiUsatiELettereSenzaSalti)
{
    // A second concrete nobody uses, an S275 steel column and a masonry wall:
    // no timber, so the letters run a, b, c, d without a gap.
    modello.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(2) = vantor2::MaterClsDaClasse(30, 37);
        auto& s = e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
        s.Nome = "S275";
        s.fk = 2750, s.fk2 = 4300, s.E = 2100000, s.G = 807692, s.Gamma = 1.05f, s.PesoSpecifico = 7850;
        auto& w = e.Generico(vantor2::TTipoMateriale::Muratura, 1);
        w.Nome = "Mattoni pieni";
        w.fk = 40, w.fk2 = 2, w.E = 40000, w.G = 16000, w.Gamma = 2, w.PesoSpecifico = 1800;
    });
    vantor2::TSezione hea;
    hea.Forma = 'I';
    hea.Nome = "HEA 200";
    hea.TipoMateriale = 2;
    hea.NumMateriale = 1;
    hea.D[1] = 20, hea.D[2] = 19, hea.D[3] = 0.65f, hea.D[4] = 1.0f;
    const int t = modello.AggiungiTipologia(hea);
    modello.GestioneAste.setTipSezione(1, 1, t);
    const int muro = modello.InserisciMuro(1, 2, 1, 30, 4, 1);
    ASSERT_GT(muro, 0);

    RilevaMaterialiUsatiPerCategoria(modello, modello.EditorMateriali);
    EXPECT_FALSE(CalcestruzziUsati[2]);
    EXPECT_TRUE(AcciaiCarpenteriaUsati[1]);
    EXPECT_TRUE(MuratureUsate[1]);

    const auto s = Scrivi();
    ASSERT_EQ(s.paragrafi.size(), 4u);
    EXPECT_NE(s.paragrafi[2].find("c - Acciaio per carpenteria."), std::string::npos);
    EXPECT_NE(s.paragrafi[3].find("d - Muratura"), std::string::npos);
    ASSERT_EQ(s.tabelle.size(), 4u);
    EXPECT_EQ(s.tabelle[0].size(), 2u);  // concrete 2 is not listed

    // S275 of UNI EN 10025-2: ν = E/(2G) − 1 = 0.30, α = 1.2e-5, γM1 1.05, γM2 1.25.
    const auto& st = s.tabelle[2];
    ASSERT_EQ(st[0].size(), 13u);
    EXPECT_EQ(st[1][1], "UNI EN 10025-2");
    EXPECT_EQ(st[1][2], "S275");
    EXPECT_EQ(st[1][3], "0.30");
    EXPECT_EQ(st[1][5], "1.2E-005");
    EXPECT_EQ(st[1][9], "1.05");
    EXPECT_EQ(st[1][10], "1.25");
    EXPECT_EQ(st[1][11], "2750.0");

    // Masonry under NTC 2018: the six-column table; ν = 40000/32000 − 1.
    const auto& mu = s.tabelle[3];
    ASSERT_EQ(mu[0].size(), 6u);
    EXPECT_EQ(mu[1][0], "Mattoni pieni");
    EXPECT_EQ(mu[1][1], "0.25");

    // Under D.M. 2008 the seventeen-column table prints the masonry's mortar
    // class, "-" where the material does not state it.
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Codici.Normativa = vantor::TNormativa::DM2008; });
    const auto senza = Scrivi();
    ASSERT_EQ(senza.tabelle[3][0].size(), 17u);
    EXPECT_EQ(senza.tabelle[3][0][2], "Malta");
    EXPECT_EQ(senza.tabelle[3][1][2], "-");
    modello.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.TaglioMuratura(1).Malta = 6; });
    const auto con = Scrivi();
    EXPECT_EQ(con.tabelle[3][1][2], "M 15");
    EXPECT_EQ(con.tabelle[3][1][0], "Mattoni pieni");
}

TEST_F(Materiali, EurocodiceEdEsistente)
{
    // Eurocode layout: 19 concrete columns, 9 steel columns.
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.Normativa = static_cast<decltype(d.Codici.Normativa)>(3);
    });
    auto s = Scrivi();
    ASSERT_EQ(s.tabelle.size(), 2u);
    EXPECT_EQ(s.tabelle[0][0].size(), 19u);
    EXPECT_EQ(s.tabelle[0][0][17], "Classe");
    EXPECT_EQ(s.tabelle[1][0].size(), 9u);

    // The storeys' preferences ask steel 2 for the members' bars (the
    // floors keep steel 1). In a new design it is listed; in an assessment
    // only the members' own bars count.
    modello.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.AcciaioArm(2) = vantor2::AcciaioB450C(); });
    for (auto& piano : checkdata::PreferenzeVerifiche().Piano)
        for (int campo : {prefs::piano::Tra_CA_Lon_Mat, prefs::piano::Tra_CA_Sta_Mat, prefs::piano::Pil_CA_Lon_Mat,
                          prefs::piano::Pil_CA_Sta_Mat})
            piano.b[campo] = 2;
    RilevaMaterialiUsatiPerCategoria(modello, modello.EditorMateriali);
    EXPECT_TRUE(AcciaiArmatureUsati[2]);
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.Normativa = static_cast<decltype(d.Codici.Normativa)>(6);
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    });
    RilevaMaterialiUsatiPerCategoria(modello, modello.EditorMateriali);
    EXPECT_FALSE(AcciaiArmatureUsati[2]);
    nubrel::TFerriAsta f;
    f.NumSezione = 1;
    f.NumMateriale = 2;
    modello.GestioneAste.setFerri(1, 1, {f});
    RilevaMaterialiUsatiPerCategoria(modello, modello.EditorMateriali);
    EXPECT_TRUE(AcciaiArmatureUsati[2]);
}

// An existing building's concrete and steel known from tests: "da prove"
// in place of the class and the grade, under an assessment only.
TEST_F(Materiali, MaterialiDaProveDellEsistente)
{
    nubrel::TFerriAsta f;
    f.NumSezione = 1;
    f.NumMateriale = 1;
    modello.GestioneAste.setFerri(1, 1, {f});
    modello.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.setEsistente(vantor2::TTipoMateriale::Cls, 1, true);
        e.setEsistente(vantor2::TTipoMateriale::AcciaioArmature, 1, true);
    });
    struct Caso {
        nubrel::TTipoCalcoloIndicatore intervento;
        const char *classe, *tipo;
    };
    const Caso casi[] = {{nubrel::TTipoCalcoloIndicatore::Progetto, "C25/30", "B450C"},
                         {nubrel::TTipoCalcoloIndicatore::Vulnerabilita, "da prove", "da prove"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.classe);
        modello.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoIntervento = c.intervento; });
        RilevaMaterialiUsatiPerCategoria(modello, modello.EditorMateriali);
        const auto s = Scrivi();
        ASSERT_EQ(s.tabelle.size(), 2u);
        ASSERT_EQ(s.tabelle[0].size(), 2u);
        ASSERT_EQ(s.tabelle[1].size(), 2u);
        EXPECT_EQ(s.tabelle[0][1][1], c.classe);
        EXPECT_EQ(s.tabelle[1][1][1], c.tipo);
        EXPECT_EQ(s.tabelle[0][1][7], "-"); // no confidence factor stored
    }
}

// The tests' mean strengths and FC stored with the existing materials are
// printed in their columns under an assessment, with the strengths the
// assessment takes from them (concrete fcm 200 daN/cm², FC 1.20: fck = fcd
// = 200/1.2 = 166.7, γ 1; steel fym 4400, FC 1.35: fd = 4400/1.35 =
// 3259.3; checks/riferimenti/resistenze_da_media_esistenti.py); a design
// prints the entered C25/30 and B450C, with no FC or fcm.
TEST_F(Materiali, FattoreDiConfidenzaEMediaDelleProve)
{
    nubrel::TFerriAsta f;
    f.NumSezione = 1;
    f.NumMateriale = 1;
    modello.GestioneAste.setFerri(1, 1, {f});
    modello.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1, {true, 1.2f, 200.0f});
        e.setMaterialeEsistente(vantor2::TTipoMateriale::AcciaioArmature, 1, {true, 1.35f, 4400.0f});
    });
    struct Caso {
        nubrel::TTipoCalcoloIndicatore intervento;
        const char *fc, *gc, *fck, *fcm, *fcd, *fcAcc, *fd, *fctd, *fctk, *fctm;
    };
    // The tensile strengths follow fc = fcm/FC in place of fck (fctm =
    // 0.30·16.667^(2/3) = 1.957 MPa, fctk,0.05 = fctd = 0.7·fctm: 13.7, was
    // the entered C25/30's 18.0); a design the class's 17.96/1.5 = 12.0
    // (riferimenti/trazione_cls_esistente.py).
    const Caso casi[] = {
        {nubrel::TTipoCalcoloIndicatore::Progetto, "-", "1.50", "250.0", "-", "141.7", "-", "3913.0", "12.0", "18.0",
         "25.6"},
        {nubrel::TTipoCalcoloIndicatore::Vulnerabilita, "1.20", "1.00", "166.7", "200.0", "166.7", "1.35", "3259.3",
         "13.7", "13.7", "19.6"},
        // Every assessment kind prints them so, as the pushover and the
        // checks take them.
        {nubrel::TTipoCalcoloIndicatore::Adeguamento, "1.20", "1.00", "166.7", "200.0", "166.7", "1.35", "3259.3",
         "13.7", "13.7", "19.6"},
        {nubrel::TTipoCalcoloIndicatore::MoltiplicatoreCritico, "1.20", "1.00", "166.7", "200.0", "166.7", "1.35",
         "3259.3", "13.7", "13.7", "19.6"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.intervento));
        modello.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoIntervento = c.intervento; });
        RilevaMaterialiUsatiPerCategoria(modello, modello.EditorMateriali);
        const auto s = Scrivi();
        ASSERT_EQ(s.tabelle.size(), 2u);
        const auto& cls = s.tabelle[0];
        ASSERT_EQ(cls.size(), 2u);
        ASSERT_EQ(cls[0].size(), 20u);
        EXPECT_EQ(cls[0][7], "FC");
        EXPECT_EQ(cls[0][11], "fcm [daN/cm²]");
        EXPECT_EQ(cls[1][7], c.fc);
        EXPECT_EQ(cls[1][8], c.gc);
        EXPECT_EQ(cls[1][10], c.fck);
        EXPECT_EQ(cls[1][11], c.fcm);
        EXPECT_EQ(cls[1][12], c.fcd);
        EXPECT_EQ(cls[0][13], "fctd SLU [daN/cm²]");
        EXPECT_EQ(cls[1][13], c.fctd);
        EXPECT_EQ(cls[1][15], c.fctd);
        EXPECT_EQ(cls[1][16], c.fctk);
        EXPECT_EQ(cls[1][17], c.fctm);
        const auto& acc = s.tabelle[1];
        ASSERT_EQ(acc.size(), 2u);
        EXPECT_EQ(acc[0][3], "FC");
        EXPECT_EQ(acc[1][3], c.fcAcc);
        EXPECT_EQ(acc[1][7], c.fd);
    }
}

// A structural steel and a timber from tests (fym 3000 daN/cm² at FC 1.35;
// fm 300 at FC 1.20) under assessment: their FC, "da prove" for their
// grade, and the strengths the member checks take: fy = 3000/1.35 =
// 2222.2 with γM0 1, fu kept; the GL24h profile times 250/240 (fm,k 250,
// ft,0 200, fc,0 250, fv 36.46). A new design prints the records as
// entered (riferimenti/acciaio_legno_esistenti_fc.py).
TEST_F(Materiali, AcciaioELegnoDaProveConFC)
{
    modello.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        auto& s = e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
        s.Nome = "S275";
        s.fk = 2750, s.fk2 = 4300, s.E = 2100000, s.G = 807692, s.Gamma = 1.05f, s.PesoSpecifico = 7850;
        auto& l = e.Generico(vantor2::TTipoMateriale::Legno, 1);
        l.Nome = "GL24h", l.fk = 240, l.E = 115000, l.PesoSpecifico = 420;
        e.setMaterialeEsistente(vantor2::TTipoMateriale::AcciaioCarpenteria, 1, {true, 1.35f, 3000.0f});
        e.setMaterialeEsistente(vantor2::TTipoMateriale::Legno, 1, {true, 1.2f, 300.0f});
    });
    vantor2::TSezione hea;
    hea.Forma = 'I';
    hea.Nome = "HEA 200";
    hea.TipoMateriale = 2;
    hea.NumMateriale = 1;
    hea.D[1] = 20, hea.D[2] = 19, hea.D[3] = 0.65f, hea.D[4] = 1.0f;
    vantor2::TSezione gl;
    gl.Forma = 'R';
    gl.Nome = "GL24h 20x40";
    gl.TipoMateriale = 3;
    gl.NumMateriale = 1;
    gl.D[1] = 20, gl.D[2] = 40;
    modello.GestioneAste.setTipSezione(1, 1, modello.AggiungiTipologia(hea));
    modello.GestioneAste.setTipSezione(1, 2, modello.AggiungiTipologia(gl));
    struct Caso {
        nubrel::TTipoCalcoloIndicatore intervento;
        const char *tipo, *fcAcc, *gM0, *fy, *classe, *fcLegno, *fmk, *ft0k, *fc0k, *fvk;
    };
    const Caso casi[] = {
        {nubrel::TTipoCalcoloIndicatore::Progetto, "UNI EN 10025-2", "-", "1.05", "2750.0", "GL24h", "-", "240.00",
         "192.00", "240.00", "35.00"},
        {nubrel::TTipoCalcoloIndicatore::Vulnerabilita, "da prove", "1.35", "1.00", "2222.2", "da prove", "1.20",
         "250.00", "200.00", "250.00", "36.46"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.intervento));
        modello.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoIntervento = c.intervento; });
        RilevaMaterialiUsatiPerCategoria(modello, modello.EditorMateriali);
        ASSERT_TRUE(AcciaiCarpenteriaUsati[1]);
        ASSERT_TRUE(LegniUsati[1]);
        const auto s = Scrivi();
        const Tabella *acc = nullptr, *leg = nullptr;
        for (const auto& t : s.tabelle)
            if (!t.empty() && t[0].size() == 13u && t[0][7] == "FC")
                acc = &t;
            else if (!t.empty() && t[0].size() == 12u && t[0][4] == "FC")
                leg = &t;
        ASSERT_TRUE(acc && leg);
        ASSERT_EQ(acc->size(), 2u);
        EXPECT_EQ((*acc)[1][1], c.tipo);
        EXPECT_EQ((*acc)[1][7], c.fcAcc);
        EXPECT_EQ((*acc)[1][8], c.gM0);
        EXPECT_EQ((*acc)[1][11], c.fy);
        EXPECT_EQ((*acc)[1][12], "4300.0");
        ASSERT_EQ(leg->size(), 2u);
        EXPECT_EQ((*leg)[1][2], c.classe);
        EXPECT_EQ((*leg)[1][4], c.fcLegno);
        EXPECT_EQ((*leg)[1][8], c.fmk);
        EXPECT_EQ((*leg)[1][9], c.ft0k);
        EXPECT_EQ((*leg)[1][10], c.fc0k);
        EXPECT_EQ((*leg)[1][11], c.fvk);
    }
}

// A surveyed concrete's grade is printed as its strengths give it,
// "C16.67/20.8", under either code's table: rounding it to "C17/21"
// printed a strength the concrete does not have.
TEST_F(Materiali, ClasseConResistenzeDecimali)
{
    modello.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        const bool usato = e.Cls(1).Usato;
        e.Cls(1) = vantor2::MaterClsDaClasse(16.67, 20.8);
        e.Cls(1).Usato = usato;
    });
    struct Caso {
        vantor::TNormativa norma;
        std::size_t colonna;
        const char* intestazione;
    };
    for (const Caso& c : {Caso{vantor::TNormativa::DM2018, 1, "Classe"}, Caso{vantor::TNormativa::Eurocodici, 17, "Classe"}}) {
        SCOPED_TRACE(static_cast<int>(c.norma));
        modello.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) { d.Codici.Normativa = c.norma; });
        RilevaMaterialiUsatiPerCategoria(modello, modello.EditorMateriali);
        const auto s = Scrivi();
        ASSERT_GE(s.tabelle.size(), 1u);
        ASSERT_EQ(s.tabelle[0].size(), 2u);
        ASSERT_GT(s.tabelle[0][1].size(), c.colonna);
        EXPECT_EQ(s.tabelle[0][0][c.colonna], c.intestazione);
        EXPECT_EQ(s.tabelle[0][1][c.colonna], "C16.67/20.8");
    }
}

// A pushover of a building whose beam is wrapped in FRP material 2: the FRP
// table follows the other materials with that material alone; ffk = Ef·εfk
// = 350 GPa·5 ‰ = 1750 MPa, ffd = 0.85·1750/1.1 = 1352.27 MPa.
TEST_F(Materiali, FibraDeiRinforziFrp)
{
    RilevaMaterialiUsatiPerCategoria(modello, modello.EditorMateriali);
    EXPECT_EQ(std::count(FibreUsate.begin(), FibreUsate.end(), true), 0);
    modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoAnalisi = 2; });
    nubrel::TRecordFrp r;
    r.Imposta(0, 2, 3, 2, 0);
    modello.GestioneAste.MutElem(1, 1).Asta.IdFrp = modello.AggiungiFrp(r);
    RilevaMaterialiUsatiPerCategoria(modello, modello.EditorMateriali);
    ASSERT_EQ(FibreUsate.size(), 11u);
    EXPECT_TRUE(FibreUsate[2]);
    EXPECT_EQ(std::count(FibreUsate.begin(), FibreUsate.end(), true), 1);
    EXPECT_EQ(std::count(AcciaiCarpenteriaUsati.begin(), AcciaiCarpenteriaUsati.end(), true), 0);

    const auto s = Scrivi();
    ASSERT_EQ(s.paragrafi.size(), 3u);
    EXPECT_NE(s.paragrafi[2].find("c - Fibra"), std::string::npos);
    ASSERT_EQ(s.tabelle.size(), 3u);
    const auto& f = s.tabelle[2];
    ASSERT_EQ(f.size(), 2u);
    ASSERT_EQ(f[0].size(), 16u);
    EXPECT_EQ(f[0][3], "Sistema");
    EXPECT_EQ(f[0][5], "Ef [GPa]");
    EXPECT_EQ(f[1][0], "CFRP 350/1750C");
    EXPECT_EQ(f[1][1], "Carbonio (alto modulo)");
    EXPECT_EQ(f[1][3], "Impregnato in situ");
    EXPECT_EQ(f[1][4], "Esterna");
    EXPECT_EQ(f[1][7], "1750.00");
    EXPECT_EQ(f[1][8], "-");
    EXPECT_EQ(f[1][10], "0.85");
    EXPECT_EQ(f[1][14], "1352.27");
    // The system the debonding took, as the material says it.
    for (const auto& [sistema, testo] : {std::pair<uint8_t, const char*>{vantor2::SistemaFrpPreformato,
                                                                          "Preformato (lamine pultruse)"},
                                         {vantor2::SistemaFrpNonIndicato, "Non indicato (preso come preformato)"}}) {
        modello.ModificaMateriali([s = sistema](vantor2::TEditorMaterialiDialog& e) { e.Frp(2).Sistema = s; });
        const auto t = Scrivi();
        ASSERT_EQ(t.tabelle.size(), 3u);
        ASSERT_EQ(t.tabelle[2].size(), 2u);
        EXPECT_EQ(t.tabelle[2][1][3], testo);
    }
}

} // namespace
