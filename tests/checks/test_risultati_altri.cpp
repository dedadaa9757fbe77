// The rows of the raft, floor-strip and joint result windows against the
// records of the examples' check runs (values with their units, the
// record's outcome on the rows), joints laid out by design code on
// hand-made records, and missing, short or damaged files read as an
// Italian message with the project's own files left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "checkdata/import/UImportaFerri.h"
#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/floors/UCalcSolaioTraveCont.h"
#include "checks/floors/UVoceVerSolaio.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/existing/UNodiEsistenti.h"
#include "checks/joints/UVerificaNodi.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/plates/UVerificaPiastre.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/vantor/Errori.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

struct TEsempioAltri {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
};

// The framed example through its whole check run.
TEsempioAltri& EsempioAltri()
{
    static TEsempioAltri t;
    if (!t.E) {
        t.E = esempio_test::EsempioCondiviso("risultati_altri");
        EXPECT_TRUE(t.E->Riuscito);
        checkdata::ImpostaNomeFileTmp(t.E->Base);
        GeneraElementiVerifiche(t.E->Modello, *t.E->Calcolo.GetPSefInput(), t.E->Calcolo, nullptr, 0);
        TMotoreVerifiche mv(t.E->Modello, t.E->Base, t.E->Base + ".calcolazione");
        mv.NumThread = 2;
        mv.Esegui(false);
    }
    return t;
}

const TRigaRisultato& RigaAltri(const TRisultatiElemento& r, const std::string& percorso)
{
    const int i = r.Percorso(percorso);
    if (i < 0)
        throw std::runtime_error("riga assente: " + percorso);
    return r.Righe[static_cast<std::size_t>(i)];
}

double ValoreAltri(const TRisultatiElemento& r, const std::string& percorso)
{
    return std::stod(RigaAltri(r, percorso).Valore);
}

// A row whose caption holds a slash ("[daNm/m]"), under the group reached by `gruppo`.
const TRigaRisultato& FogliaAltri(const TRisultatiElemento& r, const std::string& gruppo, const std::string& didascalia)
{
    const int g = r.Percorso(gruppo);
    const int i = g < 0 ? -1 : r.Cerca(g, didascalia);
    if (i < 0)
        throw std::runtime_error("riga assente: " + gruppo + " > " + didascalia);
    return r.Righe[static_cast<std::size_t>(i)];
}

float SingleAltri(const uint8_t* p, std::size_t off)
{
    float v;
    std::memcpy(&v, p + off, 4);
    return v;
}

bool QualcheRigaFallita(const TRisultatiElemento& r)
{
    for (const auto& g : r.Righe)
        if (g.Esito == 1)
            return true;
    return false;
}

std::string MessaggioAltri(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vantor::EMovra& e) {
        return e.what();
    }
    return "nessun errore";
}

} // namespace

// Every strip of the example: one tab per member, the sections' bending
// factor, moments (daN·m from the record's daN·cm) and shear as the entry
// holds them, and each member marked as the checker judged it.
TEST(RisultatiAltri, StrisceDellEsempioComeIRecord)
{
    auto& t = EsempioAltri();
    ASSERT_TRUE(t.E->Riuscito);
    const auto strisce = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(t.E->Base + ".SolaiTC");
    ASSERT_FALSE(strisce.empty());
    int controllate = 0, conEsercizio = 0;
    const TNormaRisultati norma = NormaRisultatiModello(t.E->Modello);
    for (std::size_t i = 0; i < strisce.size(); ++i) {
        const auto st = LeggiStrisciaRisultati(t.E->Base, static_cast<int64_t>(i));
        ASSERT_EQ(st.Record->NAste, strisce[i].NAste);
        if (!st.Blocco)
            continue;
        const auto r = RisultatiStrisciaSolaio(st, norma);
        ASSERT_EQ(static_cast<int>(r.Sezioni.size()), st.Record->NAste);
        for (int k = 1; k <= st.Record->NAste; ++k) {
            const std::string m = r.Sezioni[static_cast<std::size_t>(k - 1)];
            const uint8_t* v = st.Blocco->data() + checkdata::TDatiVerSolaio::Dimensione * static_cast<std::size_t>(k - 1);
            using O = checkdata::TOffVoceVerSolaio;
            const uint8_t* mez = v + O::Slu + O::DimSlu;
            EXPECT_NEAR(ValoreAltri(r, m + "/Slv/Flessione Composta/Mezzeria/MsdXZ [daNm]"),
                        SingleAltri(mez, O::SluMEd) / 100.0, 0.006);
            EXPECT_NEAR(ValoreAltri(r, m + "/Slv/Flessione Composta/Mezzeria/MRdXZ [daNm]"),
                        SingleAltri(mez, O::SluMRd) / 100.0, 0.006);
            const float cs = SingleAltri(mez, O::SluCs);
            const auto& s = RigaAltri(r, m + "/Slv/Flessione Composta/Mezzeria/S");
            if (cs < 9999) {
                EXPECT_NEAR(std::stod(s.Valore), cs, 0.006);
            }
            EXPECT_EQ(s.Esito, EsitoCoefSic("%5.2f", cs, ">=", 1) ? 0 : 1);
            const uint8_t* ini = v + O::Slu;
            EXPECT_NEAR(ValoreAltri(r, m + "/Slv/Taglio/Estremo iniziale/Vrdxz [daN]"), SingleAltri(ini, O::SluV1), 0.006);
            // The rare service stresses at mid-span as the entry holds them.
            const uint8_t* sleMez = v + O::Sle + O::DimSle * 1;
            const float ss = SingleAltri(sleMez, O::SleSigmaS);
            if (ss > 0) {
                const std::string g = m + "/Sle tensioni e fessure/Rara/Mezzeria";
                EXPECT_NEAR(std::stod(FogliaAltri(r, g, "σf [daN/cm²]").Valore), ss, 0.006);
                EXPECT_NEAR(std::stod(FogliaAltri(r, g, "σc [daN/cm²]").Valore), SingleAltri(sleMez, O::SleSigmaC),
                            0.006);
                ++conEsercizio;
            }
            // The member's row and its tab agree with the checker.
            const auto& g = RigaAltri(r, m);
            EXPECT_EQ(g.Esito, st.Record->EsitiCamp[k] ? 0 : 1) << "striscia " << i + 1 << " " << m;
            EXPECT_EQ(g.Sezione, k);
        }
        ++controllate;
    }
    EXPECT_GT(controllate, 0);
    EXPECT_GT(conEsercizio, 0);
}

// Every joint of the example: its data, the stirrups the checker chose and
// the outcome as the record says; a failed joint shows a failed row.
TEST(RisultatiAltri, NodiDellEsempioComeIRecord)
{
    auto& t = EsempioAltri();
    ASSERT_TRUE(t.E->Riuscito);
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    checkdata::TNodoStru::FileApri(false);
    const int64_t n = checkdata::TNodoStru::FileSize();
    checkdata::TNodoStru::FileChiudi();
    ASSERT_GT(n, 0);
    const TNormaRisultati norma = NormaRisultatiModello(t.E->Modello);
    ASSERT_EQ(norma.Normativa, vantor::TNormativa::DM2018);
    int verificati = 0;
    for (int64_t k = 0; k < n; ++k) {
        const auto nodo = LeggiNodoStruRisultati(t.E->Base, k);
        const auto r = RisultatiNodoStrutturale(*nodo, norma);
        EXPECT_EQ(RigaAltri(r, "Dati/Filo").Valore, std::to_string(nodo->Nodo));
        EXPECT_NEAR(ValoreAltri(r, "Dati/Lx [cm]"), nodo->xy_width, 0.005);
        if (nodo->EsitoVerifica == checkdata::EV_None) {
            EXPECT_GE(r.Percorso("Verifiche non effettuate"), 0);
            continue;
        }
        EXPECT_EQ(QualcheRigaFallita(r), nodo->EsitoVerifica == checkdata::EV_KO) << "nodo " << k + 1;
        const auto& b = nodo->Confinamento_Slu;
        if (!b.Eseguita)
            continue;
        ++verificati;
        EXPECT_EQ(RigaAltri(r, "SLV/Verifica Nodo/Armatura/Ø [mm]").Valore, std::to_string(b.Arm.fi));
        EXPECT_NEAR(ValoreAltri(r, "SLV/Verifica Nodo/Armatura/DStaffe [cm]"), b.Arm.Inter / 10.0, 0.051);
        const auto& st = RigaAltri(r, "SLV/Verifica Nodo/Armatura/S traz.");
        EXPECT_EQ(st.Esito, b.Arm.CodeSnt_X ? 1 : 0);
        if (b.Arm.SigNt_X < 9999) {
            EXPECT_NEAR(std::stod(st.Valore), b.Arm.SigNt_X, 0.006);
        }
        EXPECT_NEAR(ValoreAltri(r, "SLV/Verifica Nodo/Calcestruzzo/X/Vjbd [daN]"), b.Cls.Rx, 0.6);
        EXPECT_EQ(RigaAltri(r, "SLV/Verifica Nodo/Calcestruzzo").Esito, b.Cls.CodeSnc_X ? 1 : 0);
    }
    EXPECT_GT(verificati, 0);
}

// The joint's rows by design code and class, on hand-made records.
TEST(RisultatiAltri, NodoSecondoNormaEClasse)
{
    // The window reads a checked joint's designed legs beside the records:
    // a working folder of its own, without them, so that the test does not
    // hang on another's archive.
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "risultati_altri_nodo";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path prima = checkdata::NomeFileTmp();
    checkdata::ImpostaNomeFileTmp(dir / "nodo");
    checkdata::TNodoStru n;
    n.Piano = 2, n.Nodo = 7, n.xy_width = 30.4f, n.xy_height = 49.6f;
    // Unchecked: the six data rows and the note, nothing more.
    auto r = RisultatiNodoStrutturale(n, {});
    EXPECT_EQ(r.Righe.size(), 8u);
    EXPECT_EQ(RigaAltri(r, "Dati/Lx [cm]").Valore, "30.4");
    EXPECT_EQ(RigaAltri(r, "Dati/Ly [cm]").Valore, "49.6");
    EXPECT_GE(r.Percorso("Verifiche non effettuate"), 0);

    n.EsitoVerifica = checkdata::EV_KO;
    auto& b = n.Confinamento_Slu;
    b.Eseguita = true;
    b.Arm.fi = 10, b.Arm.Inter = 80, b.Arm.SigNt_X = 1.4f;
    b.Arm.Rap1 = 0.0021f, b.Arm.Rap2 = 0.0028f, b.Arm.bj = 30, b.Arm.CodeSnt_X = ErroreNodoStaffe;
    // The compression code is one for the joint: each direction is judged
    // by its own factor (X fails, Y holds).
    b.Cls.CodeSnc_X = ErroreNodoCompressione;
    b.Cls.scx = 0.8f, b.Cls.scy = 1.6f, b.Cls.Rx = 12000, b.Cls.Ry = 8000;
    TNormaRisultati ntc18;
    ntc18.Normativa = vantor::TNormativa::DM2018;
    r = RisultatiNodoStrutturale(n, ntc18);
    EXPECT_EQ(RigaAltri(r, "SLV/Verifica Nodo/Calcestruzzo/X/Esito").Valore, "NV");
    EXPECT_EQ(RigaAltri(r, "SLV/Verifica Nodo/Calcestruzzo/X/Esito").Esito, 1);
    EXPECT_EQ(RigaAltri(r, "SLV/Verifica Nodo/Calcestruzzo/Y/Esito").Valore, "V");
    EXPECT_EQ(RigaAltri(r, "SLV/Verifica Nodo/Calcestruzzo/Y/Esito").Esito, 0);
    EXPECT_EQ(RigaAltri(r, "SLV/Verifica Nodo/Calcestruzzo").Esito, 1);
    EXPECT_EQ(RigaAltri(r, "SLV/Verifica Nodo/Armatura/S traz.").Esito, 1);
    EXPECT_EQ(RigaAltri(r, "SLV").Esito, 1);
    EXPECT_EQ(RigaAltri(r, "SLV/Verifica Nodo/Armatura/DStaffe [cm]").Valore, "8.0");
    // The record keeps mm: a least spacing of 32 mm reads 3.2 cm (it read
    // "3", a spacing wider than the one laid).
    b.Arm.Inter = 32;
    EXPECT_EQ(RigaAltri(RisultatiNodoStrutturale(n, ntc18), "SLV/Verifica Nodo/Armatura/DStaffe [cm]").Valore, "3.2");
    b.Arm.Inter = 80;

    // D.M. 2008 in class B: the least stirrups with their two ratios.
    TNormaRisultati dm08;
    dm08.Normativa = vantor::TNormativa::DM2008;
    r = RisultatiNodoStrutturale(n, dm08);
    const std::string g = "SLV/Armatura Nodo (7.4.6.2.3)";
    EXPECT_EQ(FogliaAltri(r, g, "R1 (Nst,min*Ast/i*Bj)").Valore, "0.002100");
    EXPECT_EQ(FogliaAltri(r, g, "R2 (0.05*fck/fyk)").Valore, "0.002800");
    EXPECT_EQ(RigaAltri(r, g + "/Esito").Valore, "NV");
    EXPECT_EQ(RigaAltri(r, g + "/Esito").Messaggio, [] {
        std::string s;
        DescrizioneErroreNodo(ErroreNodoStaffe, s);
        return s;
    }());
    // Eurocodes: no ratios; an assessed building's group is "SD".
    TNormaRisultati ec;
    ec.Normativa = vantor::TNormativa::Eurocodici;
    r = RisultatiNodoStrutturale(n, ec);
    EXPECT_LT(r.Percorso("SLU/Armatura Nodo (7.4.6.2.3)/Bj [cm]"), 0);
    EXPECT_LT(r.Percorso("SLU/Verifica Nodo/Armatura/S vert."), 0);
    // High ductility: the whole check, with the column's intermediate bars
    // through the joint; short ones fail the group alone.
    TNormaRisultati ecA = ec;
    ecA.ClasseDuttilita = 1;
    b.Arm.CodeSnt_X = 0, b.Cls.CodeSnc_X = 0, b.Cls.scx = 1.2f;
    b.Arm.SigNt_Y = 0.44f, b.Arm.CodeSnt_Y = ErroreNodoTrazione;
    r = RisultatiNodoStrutturale(n, ecA);
    EXPECT_EQ(RigaAltri(r, "SLU/Verifica Nodo/Armatura/S vert.").Valore, "0.44");
    EXPECT_EQ(RigaAltri(r, "SLU/Verifica Nodo/Armatura/S vert.").Messaggio, TestoBarreVerticaliNodo);
    EXPECT_EQ(RigaAltri(r, "SLU/Verifica Nodo/Armatura").Esito, 1);
    EXPECT_EQ(RigaAltri(r, "SLU/Verifica Nodo/Calcestruzzo").Esito, 0);
    EXPECT_EQ(RigaAltri(r, "SLU/Verifica Nodo").Esito, 1);
    b.Arm.SigNt_Y = 10000, b.Arm.CodeSnt_Y = 0;
    r = RisultatiNodoStrutturale(n, ecA);
    EXPECT_EQ(RigaAltri(r, "SLU/Verifica Nodo/Armatura/S vert.").Valore, "Non sollecitato");
    EXPECT_EQ(RigaAltri(r, "SLU/Verifica Nodo/Armatura/S vert.").Esito, EsitoRigaSemplice);
    EXPECT_EQ(RigaAltri(r, "SLU/Verifica Nodo/Armatura").Esito, 0);
    // Bars that cannot be read by face: no figure, and the row fails with
    // its reason.
    b.Arm.CodeSnt_Y = ErroreNodoBarreNonVerificabili;
    r = RisultatiNodoStrutturale(n, ecA);
    EXPECT_EQ(RigaAltri(r, "SLU/Verifica Nodo/Armatura/S vert.").Valore, "-");
    EXPECT_EQ(RigaAltri(r, "SLU/Verifica Nodo/Armatura/S vert.").Esito, 1);
    EXPECT_EQ(RigaAltri(r, "SLU/Verifica Nodo/Armatura/S vert.").Messaggio,
              "Barre verticali del pilastro nel nodo non verificabili per questa sezione");
    EXPECT_EQ(RigaAltri(r, "SLU/Verifica Nodo").Esito, 1);
    // At least one intermediate bar on each side: the fewest found, and a
    // side without any fails its own row (the vertical bars' code then
    // holds the same code, which does not redden "S vert."); a record of
    // the check before it (no count, no code) shows no such row.
    EXPECT_LT(r.Percorso("SLU/Verifica Nodo/Armatura/Barre lato"), 0);
    b.Arm.SigNt_Y = 1.2f, b.Arm.CodeSnt_Y = 0, b.Cls.SigNc_Y = 2;
    r = RisultatiNodoStrutturale(n, ecA);
    EXPECT_EQ(RigaAltri(r, "SLU/Verifica Nodo/Armatura/Barre lato").Valore, "2");
    EXPECT_EQ(RigaAltri(r, "SLU/Verifica Nodo/Armatura/Barre lato").Esito, 0);
    EXPECT_EQ(RigaAltri(r, "SLU/Verifica Nodo").Esito, 0);
    b.Arm.CodeSnt_Y = ErroreNodoBarreLato, b.Cls.SigNc_Y = 0, b.Cls.CodeSnc_Y = ErroreNodoBarreLato;
    r = RisultatiNodoStrutturale(n, ecA);
    EXPECT_EQ(RigaAltri(r, "SLU/Verifica Nodo/Armatura/Barre lato").Valore, "0");
    EXPECT_EQ(RigaAltri(r, "SLU/Verifica Nodo/Armatura/Barre lato").Esito, 1);
    EXPECT_EQ(RigaAltri(r, "SLU/Verifica Nodo/Armatura/Barre lato").Messaggio, TestoBarreLatoNodo);
    EXPECT_EQ(RigaAltri(r, "SLU/Verifica Nodo/Armatura/S vert.").Esito, 0);
    EXPECT_EQ(RigaAltri(r, "SLU/Verifica Nodo/Armatura").Esito, 1);
    EXPECT_EQ(RigaAltri(r, "SLU/Verifica Nodo").Esito, 1);
    b.Cls.CodeSnc_Y = 0, b.Cls.SigNc_Y = 0;
    b.Arm.CodeSnt_Y = 0;
    ec.Esistente = true;
    EXPECT_GE(RisultatiNodoStrutturale(n, ec).Percorso("SD/Verifica Nodo/Direzione X/SX"), 0);

    // Beam bars: a direction without beams shows "-".
    n.VerDiamTravi.Eseguita = true;
    n.VerDiamTravi.fiX_d = 20, n.VerDiamTravi.fiX_Lim_Out = 18, n.VerDiamTravi.EsitoX = false;
    n.VerDiamTravi.EsitoY = n.VerDiamTravi.EsitoIncl = true;
    r = RisultatiNodoStrutturale(n, ntc18);
    const std::string d = "SLV/Controllo armatura travi (7.4.27 NTC 2018)";
    EXPECT_EQ(RigaAltri(r, d + "/Direzione X/Esito").Esito, 1);
    EXPECT_EQ(RigaAltri(r, d + "/Direzione Y/Ø Max [mm]").Valore, "-");
    EXPECT_EQ(RigaAltri(r, d + "/Direzione Y/Ø Lim [mm]").Valore, "-");
    checkdata::ImpostaNomeFileTmp(prima);
    fs::remove_all(dir);
}

// The raft of the walls example: its bars, moments per metre in daN·m/m
// from the output's daN·cm/m, shear, and the outcome as the record says.
TEST(RisultatiAltri, PlateaDellEsempioPareti)
{
    auto e = esempio_test::EsempioCondiviso("risultati_altri_platea", true);
    ASSERT_TRUE(e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    {
        TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
        TRegistroVerificatori reg;
        reg.RegistraRecord(TFamigliaVerifica::Platee, VerificatorePlateeCA);
        mv.Verificatori = reg;
        mv.Esegui(false);
    }
    const auto pl = LeggiPlateaRisultati(e->Base, 0);
    ASSERT_TRUE(pl.Slu);
    // Read with the model: the fixed lines of the raft's outline as the
    // example lays it, 1-2-3-6-9-8-7-4.
    const auto conFili = RisultatiPlateaCA(LeggiPlateaRisultati(e->Base, 0, &e->Modello), NormaRisultatiModello(e->Modello));
    const int fili = conFili.Cerca(conFili.Percorso("Dati"), "Fili");
    ASSERT_GE(fili, 0);
    EXPECT_EQ(conFili.Righe[static_cast<std::size_t>(fili)].Valore, "1,2,3,6,9,8,7,4");
    const auto r = RisultatiPlateaCA(pl, NormaRisultatiModello(e->Modello));
    const auto& o = *pl.Slu;
    // "Direzione X" the bars along x: the check's inner layer, ArmBl_YY.
    const auto x = checkdata::T_Arm_Prog::Leggi(o.DatiArmPia.Arm_Prog_BloccoP.data() + checkdata::T_Arm_Prog::OffArmBl_YY);
    const std::string barre = "Ø" + std::to_string(x.FiTond) + "/" + std::to_string(static_cast<int>(x.Interax_AP)) + " cm";
    EXPECT_EQ(RigaAltri(r, "Armatura/Direzione X/Estr.").Valore, barre);
    EXPECT_EQ(RigaAltri(r, "Armatura/Direzione X/Intr.").Valore, barre);
    EXPECT_NEAR(ValoreAltri(r, "Armatura/Direzione X/Cop Sup [cm]"), x.Copr_Sup, 0.051);
    EXPECT_EQ(ValoreAltri(r, "Dati/Spessore [cm]"), std::nearbyint(pl.Record->Get<float>(checkdata::TPLatea::Spess)));
    // Row X the bars along x, whose records the check keeps second.
    const uint8_t* f = o.DatiVerifiche.FlexSlu.data();
    for (std::size_t k = 0; k < 2; ++k) {
        const std::string g = std::string("Slv/Flessione/") + (k == 0 ? "X" : "Y");
        const uint8_t* fk = f + 32 * (1 - k);
        EXPECT_NEAR(std::stod(FogliaAltri(r, g, "Msd [daNm/m]").Valore), SingleAltri(fk, 0) / 100.0, 0.006);
        EXPECT_NEAR(std::stod(FogliaAltri(r, g, "Mrd [daNm/m]").Valore), SingleAltri(fk, 4) / 100.0, 0.006);
        EXPECT_NEAR(ValoreAltri(r, g + "/S"), SingleAltri(fk, 16), 0.006);
    }
    EXPECT_NEAR(std::stod(FogliaAltri(r, "Slv/Taglio", "Vrd [daN/m]").Valore), SingleAltri(o.DatiVerifiche.Taglio.data(), 20),
                0.6);
    EXPECT_NEAR(std::stod(FogliaAltri(r, "Slv/Taglio", "Vsd [daN/m]").Valore), SingleAltri(o.DatiVerifiche.Taglio.data(), 0),
                0.6);
    // By hand (platea_finestra_taglio.py): the strip's resistance without
    // links on the mean depth of the two layers the "Armatura" rows show,
    // and the factor the ratio of the two rows.
    {
        const double vrd = std::stod(FogliaAltri(r, "Slv/Taglio", "Vrd [daN/m]").Valore);
        const double vsd = std::stod(FogliaAltri(r, "Slv/Taglio", "Vsd [daN/m]").Valore);
        EXPECT_NEAR(vrd, 18971.4, 1.0);
        EXPECT_EQ(RigaAltri(r, "Armatura/Direzione X/Cop Inf [cm]").Valore, "5.6");
        EXPECT_EQ(RigaAltri(r, "Armatura/Direzione Y/Cop Inf [cm]").Valore, "4.0");
        EXPECT_EQ(RigaAltri(r, "Armatura/Direzione X/Estr.").Valore, "Ø16/12 cm");
        EXPECT_NEAR(ValoreAltri(r, "Slv/Taglio/S"), vrd / vsd, 0.006);
    }
    EXPECT_EQ(QualcheRigaFallita(r), pl.Record->Get<uint8_t>(checkdata::TPLatea::EsitoVerifica) == checkdata::EV_KO);
    // The cracking moment the run keeps, by hand (platea_momento_fessurazione.py):
    // 50 cm of C25/30, fctm·b·h²/6.
    ASSERT_TRUE(o.MomentoFessurazione);
    EXPECT_NEAR(*o.MomentoFessurazione, 1068735.0, 2.0);
    // The service stresses against the limits the check keeps for each
    // combination (risultati_platea_tensioni.py, fck 250, fyk 4500 daN/cm²):
    // 0.60 fck and 0.80 fyk under the rare one, 0.45 fck under the
    // quasi-permanent one, where the steel has none: "-" and no factor,
    // never a limit of 0; a combination with no limit is not shown.
    {
        auto conSle = pl;
        auto o2 = std::make_shared<checkdata::TDatiOutput_Pia>(*pl.Slu);
        o2->RecordCodiciErrorPia.data()[27] = 1; // the stresses were checked
        uint8_t* sle = o2->DatiVerifiche.SLE.data();
        std::fill(sle + 192, sle + 192 + 6 * 28, uint8_t{0});
        auto metti = [&](std::size_t k, std::size_t d, std::array<float, 7> v) {
            std::memcpy(sle + 192 + 28 * (d == 0 ? 3 + k : k), v.data(), 28);
        };
        // M [daN·cm/m], σc lim, σc, Sc, σs lim, σs, Ss
        metti(0, 0, {500000, 150, 60, 2.5f, 3600, 2000, 1.8f});
        metti(0, 1, {400000, 150, 48, 3.125f, 3600, 1600, 2.25f});
        metti(2, 0, {300000, 112.5f, 90, 1.25f, 0, 1200, 1000});
        metti(2, 1, {240000, 112.5f, 72, 1.5625f, 0, 960, 1000});
        conSle.Slu = o2;
        TNormaRisultati n18;
        n18.Normativa = vantor::TNormativa::DM2018;
        const auto rs = RisultatiPlateaCA(conSle, n18);
        const std::string tens = "Sle/Stato limite di limitazione delle tensioni/";
        EXPECT_LT(rs.Percorso(tens + "Frequente"), 0);
        const struct {
            const char* gruppo;
            const char *clim, *slim;
            double sc, ss;
        } casi[] = {
            {"Rara/X", "150.00", "3600.00", 2.5, 1.8},
            {"Rara/Y", "150.00", "3600.00", 3.125, 2.25},
            {"Quasi permanente/X", "112.50", "-", 1.25, -1},
            {"Quasi permanente/Y", "112.50", "-", 1.5625, -1},
        };
        for (const auto& c : casi) {
            SCOPED_TRACE(c.gruppo);
            const std::string g = tens + c.gruppo;
            EXPECT_EQ(FogliaAltri(rs, g, "σ Clim [daN/cm²]").Valore, c.clim);
            EXPECT_EQ(FogliaAltri(rs, g, "σ Slim [daN/cm²]").Valore, c.slim);
            EXPECT_NEAR(ValoreAltri(rs, g + "/Sc"), c.sc, 0.006);
            EXPECT_EQ(RigaAltri(rs, g + "/Sc").Esito, 0);
            if (c.ss > 0)
                EXPECT_NEAR(ValoreAltri(rs, g + "/Ss"), c.ss, 0.006);
            else
                EXPECT_LT(rs.Percorso(g + "/Ss"), 0);
        }
    }
    // The raft stands on columns checked by zones: the governing zone's
    // rows are its record's.
    ASSERT_TRUE(o.BPres_Bl_Sec);
    const uint8_t* z = o.DatiVerifiche.Ver_BlokSec.data();
    EXPECT_EQ(RigaAltri(r, "Zona critica/Pilastro").Valore, std::to_string(z[0] + 1));
    for (std::size_t k = 0; k < 2; ++k) {
        const std::string g = std::string("Zona critica/Slv/Flessione/") + (k == 0 ? "X" : "Y");
        EXPECT_NEAR(std::stod(FogliaAltri(r, g, "Msd [daNm/m]").Valore), SingleAltri(z + 4 + 32 * (1 - k), 0) / 100.0,
                    0.006);
        EXPECT_NEAR(ValoreAltri(r, g + "/S"), SingleAltri(z + 4 + 32 * (1 - k), 16), 0.006);
    }
    EXPECT_NEAR(ValoreAltri(r, "Zona critica/Slv/Punzonamento/S"), SingleAltri(z, 604), 0.006);
    EXPECT_NEAR(ValoreAltri(r, "Zona critica/Slv/Taglio/S"), SingleAltri(z + 68, 44), 0.006);

    // An unchecked raft: the data and the note only.
    auto vuota = pl;
    vuota.Record = std::make_shared<checkdata::TPLatea>(*pl.Record);
    vuota.Record->Set<uint8_t>(checkdata::TPLatea::EsitoVerifica, checkdata::EV_None);
    const auto rv = RisultatiPlateaCA(vuota, {});
    EXPECT_EQ(rv.Righe.size(), 5u);
    EXPECT_GE(rv.Percorso("Verifiche non effettuate"), 0);

    // Damaged files of the raft: a raft file cut short, an output position
    // past the end of ".PlateeRis".
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "risultati_altri_platea_guasta";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    const fs::path prima = checkdata::NomeFileTmp();
    EXPECT_NE(MessaggioAltri([&] { LeggiPlateaRisultati(base, 0); }).find("non trovati"), std::string::npos);
    auto dati = vantor::CaricaFile(e->Base + ".Platee");
    std::ofstream(base + ".Platee", std::ios::binary).write(reinterpret_cast<const char*>(dati.data()), 100);
    EXPECT_EQ(MessaggioAltri([&] { LeggiPlateaRisultati(base, 0); }),
              "Risultati delle verifiche delle platee e piastre non validi per questo modello: eseguire di nuovo le "
              "verifiche.");
    std::ofstream(base + ".Platee", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(dati.data()), static_cast<std::streamsize>(dati.size()));
    EXPECT_NE(MessaggioAltri([&] { LeggiPlateaRisultati(base, 1); }).find("assente"), std::string::npos);
    std::ofstream(base + ".PlateeRis", std::ios::binary).write("x", 1);
    checkdata::TPLatea p;
    std::memcpy(p.data(), dati.data(), sizeof p);
    p.SetRisultati(checkdata::TPLatea::Slu, true, 5000);
    std::ofstream(base + ".Platee", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(p.data()), sizeof p);
    const std::string m = MessaggioAltri([&] { LeggiPlateaRisultati(base, 0); });
    EXPECT_NE(m.find("danneggiato"), std::string::npos) << m;
    EXPECT_EQ(checkdata::NomeFileTmp(), prima);
    EXPECT_EQ(fs::file_size(base + ".PlateeRis"), 1u);
}

// Damaged strip and joint files: an Italian message, never a crash.
// The capacity ground accelerations of an assessed raft, on a record made by
// hand: the smallest of the checks that found one, with the checks that did;
// the collapse one only where that limit state ran; "PGA ds" under the older
// codes; none in a design.
TEST(RisultatiAltri, PlateaEsistenteConLeSuePga)
{
    using P = checkdata::TPLatea;
    TPlateaRisultati pl;
    pl.Record = std::make_shared<P>();
    auto& p = *pl.Record;
    p.Set<uint8_t>(P::Piano, 0);
    p.Set<float>(P::Spess, 50.0f);
    p.Set<uint8_t>(P::EsitoVerifica, checkdata::EV_OK);
    const double nessuna = 1e6;
    checkdata::TPGALamda slv, slc;
    const double vslv[6] = {0.215, nessuna, nessuna, 0.3, nessuna, nessuna};
    const double vslc[6] = {nessuna, nessuna, nessuna, nessuna, nessuna, nessuna};
    std::memcpy(slv.VetPga, vslv, sizeof vslv);
    std::memcpy(slc.VetPga, vslc, sizeof vslc);
    std::memcpy(p.data() + P::PGALamda_slv, slv.VetPga, sizeof slv.VetPga);
    std::memcpy(p.data() + P::PGALamda_slc, slc.VetPga, sizeof slc.VetPga);
    auto valore = [](const TRisultatiElemento& r, const std::string& voce) {
        const int i = r.Cerca(r.Percorso("Dati"), voce);
        return i < 0 ? std::string("(assente)") : r.Righe[static_cast<std::size_t>(i)].Valore;
    };
    TNormaRisultati n;
    n.Normativa = vantor::TNormativa::DM2018;
    n.Esistente = true;
    auto r = RisultatiPlateaCA(pl, n);
    EXPECT_EQ(valore(r, "PGA Slv"), "0.215g (PreFle,PortFond)");
    EXPECT_EQ(valore(r, "PGA Slc"), "(assente)");
    p.SetRisultati(P::Slc, true, -1);
    r = RisultatiPlateaCA(pl, n);
    EXPECT_EQ(valore(r, "PGA Slc"), "Non trovato");
    n.Normativa = vantor::TNormativa::Eurocodici;
    r = RisultatiPlateaCA(pl, n);
    EXPECT_EQ(valore(r, "PGA ds"), "0.215g (PreFle,PortFond)");
    EXPECT_EQ(valore(r, "PGA Slv"), "(assente)");
    n.Esistente = false;
    r = RisultatiPlateaCA(pl, n);
    EXPECT_EQ(valore(r, "PGA ds"), "(assente)");
    EXPECT_EQ(valore(r, "Spessore [cm]"), "50");
}

// A raft's rows go by the bars' direction, as "Armatura" and the sheets:
// row "X" the bars along x, with their code (at the x byte) and their
// records (kept second, after those of the bars along y): the bars along y
// failing in bending fail the row "Y" with its own factor 0.80 while "X"
// keeps its 1.50; the bars along x fail "X" at the damage limit, whose
// resistance, the bearing capacity and the settlement of that state stand
// in "Sld"; the crack widths in mm as kept, the service settlements in
// "Sle"; the zone round the column that governs the check by zones in
// "Zona critica". Figures from riferimenti/platea_direzioni_sld.py.
TEST(RisultatiAltri, PlateaDirezioniSldECedimenti)
{
    using P = checkdata::TPLatea;
    using C = checkdata::TRecordCodiciErrorPia;
    TPlateaRisultati pl;
    pl.Record = std::make_shared<P>();
    auto& p = *pl.Record;
    p.Set<float>(P::Spess, 50.0f);
    p.Set<uint8_t>(P::EsitoVerifica, checkdata::EV_KO);
    pl.Slu = std::make_shared<checkdata::TDatiOutput_Pia>();
    auto& o = *pl.Slu;
    uint8_t* cod = o.RecordCodiciErrorPia.data();
    auto f = [](uint8_t* b, std::size_t off, float v) { std::memcpy(b + off, &v, 4); };
    cod[26] = 1; // bending checked
    cod[C::ByteVerSLU_Y] = CodPiastra::Flessione;
    uint8_t* flex = o.DatiVerifiche.FlexSlu.data();
    f(flex, 32, 1.0e5f), f(flex, 36, 1.5e5f), f(flex, 48, 1.5f);
    f(flex, 0, 2.0e5f), f(flex, 4, 1.6e5f), f(flex, 16, 0.8f);
    cod[32] = cod[33] = 1; // the damage limit's bending and shear checked
    cod[C::ByteVerSLD_X] = CodPiastra::FlessioneSld;
    uint8_t* sld = o.DatiVerifiche.RisVer_SLD.data();
    f(sld, 32, 1.2e5f), f(sld, 36, 1.0e5f), f(sld, 48, 1.0f / 1.2f);
    f(sld, 0, 0.5e5f), f(sld, 4, 1.6e5f), f(sld, 16, 3.2f);
    uint8_t* tsld = o.DatiVerifiche.Taglio_SLD.data();
    f(tsld, 0, 4000), f(tsld, 20, 6000), f(tsld, 44, 1.5f);
    // The damage limit's settlement, and the rare combination's.
    uint8_t* ced = p.data() + P::CedSLD;
    ced[checkdata::TCedimentoSLD::eseguita] = 1;
    f(ced, 0, 1.2f), f(ced, 4, 2.0f), f(ced, 8, 5.0f), f(ced, 12, 2.5f), f(ced, 17, 2.5f), f(ced, 21, 3.0f);
    checkdata::TCedimentoSL rara;
    rara.Eseguito = 1;
    rara.Maggiore.Tot = -1.2f;
    rara.Minore.Tot = -0.9f;
    rara.DistCM = 500, rara.LimiteCM = 1.0f, rara.DiffCM = 0.3f, rara.CoeffSic = 1.0f / 0.3f;
    std::memcpy(p.data() + P::Sle, &rara, sizeof rara);
    // The frequent combination's crack of row X (the bars along x, the
    // second layer's entries): widths in mm, as the check keeps them
    // (limit 0.4 mm from the preferences).
    cod[28] = 1;
    uint8_t* fess = o.DatiVerifiche.SLE.data() + 32 * (3 + 1);
    const double wk = 0.11;
    f(fess, 0, 6.0e5f), f(fess, 8, 0.4f), f(fess, 24, 0.4f / 0.11f);
    std::memcpy(fess + 16, &wk, sizeof wk);
    TNormaRisultati n;
    n.Normativa = vantor::TNormativa::DM2018;
    const auto r = RisultatiPlateaCA(pl, n);
    auto riga = [&r](const std::string& percorso) -> const TRigaRisultato& {
        const int i = r.Percorso(percorso);
        EXPECT_GE(i, 0) << percorso;
        static const TRigaRisultato vuota;
        return i < 0 ? vuota : r.Righe[static_cast<std::size_t>(i)];
    };
    auto valore = [&riga](const std::string& percorso) { return std::stod(riga(percorso).Valore); };
    // A caption with a slash ("Msd [daNm/m]") under the row `percorso`.
    auto momento = [&r](const std::string& percorso) {
        const int i = r.Cerca(r.Percorso(percorso), "Msd [daNm/m]");
        EXPECT_GE(i, 0) << percorso;
        return i < 0 ? 0.0 : std::stod(r.Righe[static_cast<std::size_t>(i)].Valore);
    };
    EXPECT_EQ(riga("Slv/Flessione/X").Esito, 0);
    EXPECT_NEAR(momento("Slv/Flessione/X"), 1000, 1e-9);
    EXPECT_NEAR(valore("Slv/Flessione/X/S"), 1.5, 1e-9);
    EXPECT_EQ(riga("Slv/Flessione/X/S").Esito, 0);
    EXPECT_EQ(riga("Slv/Flessione/Y").Esito, 1);
    EXPECT_NEAR(momento("Slv/Flessione/Y"), 2000, 1e-9);
    EXPECT_NEAR(valore("Slv/Flessione/Y/S"), 0.8, 1e-9);
    EXPECT_EQ(riga("Slv/Flessione/Y/S").Esito, 1);
    EXPECT_EQ(riga("Slv/Flessione/Y/S").Messaggio, MessaggioCodicePiastra(CodPiastra::Flessione));
    EXPECT_EQ(riga("Slv").Esito, 1);
    // The damage limit after the ultimate state.
    EXPECT_GT(r.Percorso("Sld"), r.Percorso("Slv"));
    EXPECT_EQ(riga("Sld/Flessione/X").Esito, 1);
    EXPECT_NEAR(momento("Sld/Flessione/X"), 1200, 1e-9);
    EXPECT_NEAR(valore("Sld/Flessione/X/S"), 0.83, 1e-9);
    EXPECT_EQ(riga("Sld/Flessione/Y").Esito, 0);
    EXPECT_NEAR(momento("Sld/Flessione/Y"), 500, 1e-9);
    EXPECT_NEAR(valore("Sld/Flessione/Y/S"), 3.2, 1e-9);
    EXPECT_NEAR(valore("Sld/Taglio/S"), 1.5, 1e-9);
    EXPECT_EQ(riga("Sld/Taglio").Esito, 0);
    EXPECT_EQ(riga("Sld/Cedimenti SLD fondazione").Esito, 0);
    EXPECT_EQ(riga("Sld/Cedimenti SLD fondazione/Cedimento permanente SLD [mm]").Valore, "2.000");
    EXPECT_EQ(riga("Sld/Cedimenti SLD fondazione/S").Valore, "2.50");
    EXPECT_EQ(riga("Sld").Esito, 1);
    EXPECT_NEAR(valore("Sle/Fessurazione/Frequente/X/Wk [mm]"), 0.11, 1e-9);
    EXPECT_NEAR(valore("Sle/Fessurazione/Frequente/X/Wk max [mm]"), 0.4, 1e-9);
    EXPECT_NEAR(valore("Sle/Fessurazione/Frequente/X/S"), 3.64, 1e-9);
    // The cracking moment: an output written before it was kept shows "-"
    // and says why, never 0; one that keeps it shows it in both directions
    // (fctm 25.65 daN/cm², h 50 cm: 10687.50 daN·m/m, platea_momento_fessurazione.py).
    auto fessurazione = [](const TRisultatiElemento& x, const std::string& g) -> TRigaRisultato {
        const int i = x.Cerca(x.Percorso(g), "Mcr [daNm/m]");
        EXPECT_GE(i, 0) << g;
        return i < 0 ? TRigaRisultato{} : x.Righe[static_cast<std::size_t>(i)];
    };
    for (const char* d : {"Sle/Fessurazione/Frequente/X", "Sle/Fessurazione/Frequente/Y"}) {
        EXPECT_EQ(fessurazione(r, d).Valore, "-");
        EXPECT_NE(fessurazione(r, d).Messaggio.find("non conservato"), std::string::npos);
        EXPECT_EQ(fessurazione(r, d).Esito, EsitoRigaSemplice);
    }
    o.MomentoFessurazione = 1068750.0f;
    {
        const auto rm = RisultatiPlateaCA(pl, n);
        for (const char* d : {"Sle/Fessurazione/Frequente/X", "Sle/Fessurazione/Frequente/Y"}) {
            EXPECT_EQ(fessurazione(rm, d).Valore, "10687.50");
            EXPECT_TRUE(fessurazione(rm, d).Messaggio.empty());
        }
        // After the acting moment, before the crack width.
        const int g = rm.Percorso("Sle/Fessurazione/Frequente/X");
        const auto figli = rm.Figli(g);
        ASSERT_GE(figli.size(), 3u);
        EXPECT_EQ(rm.Righe[static_cast<std::size_t>(figli[0])].Didascalia, "Msd [daNm/m]");
        EXPECT_EQ(rm.Righe[static_cast<std::size_t>(figli[1])].Didascalia, "Mcr [daNm/m]");
        EXPECT_EQ(rm.Righe[static_cast<std::size_t>(figli[2])].Didascalia, "Wk [mm]");
    }
    // The service settlement: only the combination that ran.
    EXPECT_NEAR(valore("Sle/Cedimenti fondazione/Rara/Diff [cm]"), 0.3, 1e-9);
    EXPECT_NEAR(valore("Sle/Cedimenti fondazione/Rara/Lim [cm]"), 1.0, 1e-9);
    EXPECT_NEAR(valore("Sle/Cedimenti fondazione/Rara/S"), 3.33, 1e-9);
    EXPECT_EQ(r.Percorso("Sle/Cedimenti fondazione/Frequente"), -1);
    // Under allowable stresses the settlements stand in the one state, no "Sle".
    n.Normativa = vantor::TNormativa::Norm4;
    n.Metodo = 1;
    const auto ta = RisultatiPlateaCA(pl, n);
    EXPECT_GE(ta.Percorso("Ta/Cedimenti fondazione/Rara/S"), 0);
    EXPECT_EQ(ta.Percorso("Sle"), -1);
    // Nothing of the damage limit checked: no group.
    cod[32] = cod[33] = 0;
    ced[checkdata::TCedimentoSLD::eseguita] = 0;
    n.Normativa = vantor::TNormativa::DM2018;
    n.Metodo = 0;
    EXPECT_EQ(RisultatiPlateaCA(pl, n).Percorso("Sld"), -1);
    EXPECT_EQ(RisultatiPlateaCA(pl, n).Percorso("Zona critica"), -1);

    // The zones round two columns, the second governing: its bars, its
    // bending (1.50) and its punching failed (7.60 / 9.50 = 0.80).
    o.BPres_Bl_Sec = true;
    uint8_t* sec = o.RecordCodiciError_BlSec.data();
    sec[26] = sec[34] = 1;
    sec[C::Byte_Ver_Punz] = CodPiastra::Punzonamento;
    o.DatiArmPia.Arm_Prog_BlocchiSec.resize(2);
    checkdata::T_Arm_Prog a;
    a.FiTond = 20, a.Interax_AP = 10, a.Copr_Sup = a.Copr_Inf = 4;
    a.Scrivi(o.DatiArmPia.Arm_Prog_BlocchiSec[1].data() + checkdata::T_Arm_Prog::OffArmBl_YY);
    uint8_t* z = o.DatiVerifiche.Ver_BlokSec.data();
    z[0] = 1;
    f(z, 36, 8.0e4f), f(z, 40, 1.2e5f), f(z, 52, 1.5f);
    f(z, 4, 6.0e4f), f(z, 8, 1.2e5f), f(z, 20, 2.0f);
    f(z, 596, 9.5f), f(z, 600, 7.6f), f(z, 604, 0.8f);
    // Its frequent crack of row X: the plate's cracking moment, the zone's
    // thickness the plate's.
    sec[28] = 1;
    f(z + 120 + 32 * (3 + 1), 0, 4.0e5f), f(z + 120 + 32 * (3 + 1), 8, 0.4f);
    const auto zc = RisultatiPlateaCA(pl, n);
    EXPECT_EQ(fessurazione(zc, "Zona critica/Sle/Fessurazione/Frequente/X").Valore, "10687.50");
    const int g = zc.Percorso("Zona critica");
    ASSERT_GE(g, 0);
    EXPECT_EQ(zc.Righe[static_cast<std::size_t>(zc.Cerca(g, "Pilastro"))].Valore, "2");
    EXPECT_EQ(zc.Righe[static_cast<std::size_t>(zc.Percorso("Zona critica/Armatura/Direzione X/Estr."))].Valore,
              "Ø20/10 cm");
    const int fx = zc.Cerca(zc.Percorso("Zona critica/Slv/Flessione/X"), "Msd [daNm/m]");
    ASSERT_GE(fx, 0);
    EXPECT_NEAR(std::stod(zc.Righe[static_cast<std::size_t>(fx)].Valore), 800, 1e-9);
    EXPECT_NEAR(std::stod(zc.Righe[static_cast<std::size_t>(zc.Percorso("Zona critica/Slv/Flessione/X/S"))].Valore),
                1.5, 1e-9);
    const int ps = zc.Percorso("Zona critica/Slv/Punzonamento/S");
    ASSERT_GE(ps, 0);
    EXPECT_NEAR(std::stod(zc.Righe[static_cast<std::size_t>(ps)].Valore), 0.8, 1e-9);
    EXPECT_EQ(zc.Righe[static_cast<std::size_t>(ps)].Esito, 1);
    EXPECT_EQ(zc.Righe[static_cast<std::size_t>(ps)].Messaggio, MessaggioCodicePiastra(CodPiastra::Punzonamento));
    const int vs = zc.Cerca(zc.Percorso("Zona critica/Slv/Punzonamento"), "vsd [daN/cm²]");
    ASSERT_GE(vs, 0);
    EXPECT_NEAR(std::stod(zc.Righe[static_cast<std::size_t>(vs)].Valore), 9.5, 1e-9);
    EXPECT_EQ(zc.Righe[static_cast<std::size_t>(g)].Esito, 1);
}

TEST(RisultatiAltri, StrisceENodiGuastiDannoMessaggio)
{
    auto& t = EsempioAltri();
    ASSERT_TRUE(t.E->Riuscito);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "risultati_altri_guasti";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    const fs::path prima = checkdata::NomeFileTmp();
    auto strisce = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(t.E->Base + ".SolaiTC");
    ASSERT_FALSE(strisce.empty());
    // The record without its results block.
    checkdata::ScriviFileRecord(base + ".SolaiTC", strisce);
    EXPECT_NE(MessaggioAltri([&] { LeggiStrisciaRisultati(base, 0); }).find("danneggiato"), std::string::npos);
    // A member count no strip can have.
    strisce[0].NAste = 99;
    checkdata::ScriviFileRecord(base + ".SolaiTC", strisce);
    fs::copy_file(t.E->Base + ".StcRis", base + ".StcRis");
    EXPECT_NE(MessaggioAltri([&] { LeggiStrisciaRisultati(base, 0); }).find("danneggiato"), std::string::npos);
    EXPECT_NE(MessaggioAltri([&] { LeggiStrisciaRisultati(base, 500); }).find("assente"), std::string::npos);
    // A joint file cut in the middle of its records.
    const std::string suff = checkdata::FileNodiStru().Suffisso();
    auto dati = vantor::CaricaFile(t.E->Base + suff);
    dati.resize(static_cast<std::size_t>(checkdata::TFileRisultati::DimIntestazione) + 300);
    std::ofstream(base + suff, std::ios::binary).write(reinterpret_cast<const char*>(dati.data()),
                                                      static_cast<std::streamsize>(dati.size()));
    // Its record table points past the end: refused whole, with the family's message.
    const std::string m = MessaggioAltri([&] { LeggiNodoStruRisultati(base, 0); });
    EXPECT_EQ(m, "Risultati delle verifiche dei nodi strutturali non validi per questo modello: eseguire di nuovo le "
                 "verifiche.");
    EXPECT_EQ(checkdata::NomeFileTmp(), prima);
}

// One span of a strengthened existing floor: the bonded strip's area,
// debonding stress and strain, and the service stresses and crack width of
// the entry, as rows of the strip's window; an entry of an older run
// (service bytes all zero) shows no service rows.
TEST(RisultatiAltri, StrisciaConRinforzoEdEsercizio)
{
    checkdata::TVerificaCampataSolaio e;
    e.f1 = 10;
    for (auto& u : e.dati_Slu) u.resistenze = {0, 100000, 0, 150000, 1.5f, 2};
    e.dati_Slu[1].AfRinf = 0.0825f;
    e.dati_Slu[1].Ffdd = 16660.1f;
    e.dati_Slu[1].Epsfdd = 7.103f;
    e.dati_Sle[2][1].wk = 0.114;
    e.dati_Sle[2][1].CsFess = 2.63f;
    e.dati_Sle[0][1].SigmaC = 41.26f;
    e.dati_Sle[0][1].SigmaS = 2807.43f;
    e.dati_Sle[0][1].CsTens = 1.28f;
    e.dati_Sle[1][1].SigmaS = 900.f; // frequent stresses computed, not asked checked
    TStrisciaRisultati st;
    st.Record = std::make_shared<checkdata::TSolaiTraveContinua>();
    st.Record->NAste = 1;
    st.Record->numAppoggi = 2;
    st.Record->EsitoVerifica = checkdata::EV_OK;
    st.Record->EsitiCamp[1] = 1;
    st.Blocco = std::make_shared<vantor::TImmagineByte<57840>>();
    const auto v = checkdata::VoceVerSolaio(e, 2);
    std::memcpy(st.Blocco->data(), v.data(), checkdata::TDatiVerSolaio::Dimensione);
    const TNormaRisultati norma{};
    const auto r = RisultatiStrisciaSolaio(st, norma);
    EXPECT_NEAR(ValoreAltri(r, "Campata 1/Slv/Flessione Composta/Mezzeria/Af rinforzo [cm²]"), 0.0825, 6e-4);
    EXPECT_NEAR(std::stod(FogliaAltri(r, "Campata 1/Slv/Flessione Composta/Mezzeria", "ffdd [daN/cm²]").Valore),
                16660.1, 0.01);
    EXPECT_NEAR(ValoreAltri(r, "Campata 1/Slv/Flessione Composta/Mezzeria/εfdd [‰]"), 7.103, 5e-4);
    EXPECT_EQ(r.Percorso("Campata 1/Slv/Flessione Composta/Estremo iniziale/Af rinforzo [cm²]"), -1);
    EXPECT_NEAR(ValoreAltri(r, "Campata 1/Sle tensioni e fessure/Quasi permanente/Mezzeria/wk [mm]"), 0.114, 5e-4);
    EXPECT_NEAR(std::stod(FogliaAltri(r, "Campata 1/Sle tensioni e fessure/Rara/Mezzeria", "σf [daN/cm²]").Valore),
                2807.43, 0.006);
    EXPECT_EQ(RigaAltri(r, "Campata 1/Sle tensioni e fessure/Rara/Mezzeria/S tensioni").Esito, 0);
    // A check not asked carries no mark, neither passed nor failed.
    EXPECT_EQ(RigaAltri(r, "Campata 1/Sle tensioni e fessure/Frequente/Mezzeria/S tensioni").Valore, "-");
    EXPECT_EQ(RigaAltri(r, "Campata 1/Sle tensioni e fessure/Frequente/Mezzeria/S tensioni").Esito, -1);
    EXPECT_EQ(RigaAltri(r, "Campata 1/Sle tensioni e fessure/Frequente").Esito, -1);

    auto vecchia = v;
    {
        // The service section's actions and the limits the check compared
        // with: the record's stress limits, the preferences' crack width and
        // deflection ratio; a stress beyond its limit fails the section and
        // the combination with the check's reason. Hand figures:
        // 2807.43 / 3600 passes; 3800 against 3600 gives S = 3600 / 3800 =
        // 0.947 ("0.95").
        auto pref = checkdata::PreferenzeVerifiche();
        auto& p = checkdata::PreferenzeVerifiche();
        p.Sle.Stc.Perm.AmpiezzaMax = 0.3f;
        p.Sle.Stc.Rara.FrecciaMax = 0.002f;
        auto e2 = e;
        e2.dati_Sle[0][1].N = 1200.f;
        e2.dati_Sle[0][1].M = 154000.f;
        e2.dati_Sle[0][2].SigmaS = 3800.f;
        e2.dati_Sle[0][2].CsTens = 3600.f / 3800.f;
        e2.CodeErrorSleR_tens = 34;
        e2.dati_Sle_defo[0] = {0.001, -0.0015, 1.333};
        auto st2 = st;
        st2.Record = std::make_shared<checkdata::TSolaiTraveContinua>(*st.Record);
        st2.Record->TensLimCls = {150.f, 112.5f, 112.5f};
        st2.Record->TensLimTon = {3600.f, 3600.f, 3600.f};
        st2.Blocco = std::make_shared<vantor::TImmagineByte<57840>>();
        const auto v2 = checkdata::VoceVerSolaio(e2, 2);
        std::memcpy(st2.Blocco->data(), v2.data(), checkdata::TDatiVerSolaio::Dimensione);
        const auto r3 = RisultatiStrisciaSolaio(st2, norma);
        p = pref;
        const std::string rara = "Campata 1/Sle tensioni e fessure/Rara";
        EXPECT_NEAR(ValoreAltri(r3, rara + "/Mezzeria/Nsd [daN]"), 1200.0, 0.006);
        EXPECT_NEAR(ValoreAltri(r3, rara + "/Mezzeria/Msdxz [daNm]"), 1540.0, 0.006);
        EXPECT_NEAR(std::stod(FogliaAltri(r3, rara + "/Mezzeria", "σ Clim [daN/cm²]").Valore), 150.0, 0.006);
        EXPECT_NEAR(std::stod(FogliaAltri(r3, rara + "/Mezzeria", "σ Slim [daN/cm²]").Valore), 3600.0, 0.006);
        // The first record keeps no limits (stresses the preferences did not
        // ask checked): none is shown.
        EXPECT_EQ(FogliaAltri(r, "Campata 1/Sle tensioni e fessure/Rara/Mezzeria", "σ Slim [daN/cm²]").Valore, "-");
        EXPECT_NEAR(ValoreAltri(r3, "Campata 1/Sle tensioni e fessure/Quasi permanente/Mezzeria/Wk max [mm]"), 0.3,
                    5e-4);
        EXPECT_EQ(RigaAltri(r3, rara + "/Mezzeria").Esito, 0);
        EXPECT_EQ(RigaAltri(r3, rara + "/Estremo finale").Esito, 1);
        EXPECT_EQ(RigaAltri(r3, rara + "/Estremo finale/S tensioni").Valore, "0.95");
        EXPECT_EQ(RigaAltri(r3, rara + "/Estremo finale/S tensioni").Esito, 1);
        EXPECT_EQ(RigaAltri(r3, rara).Esito, 1);
        EXPECT_FALSE(RigaAltri(r3, rara).Messaggio.empty());
        EXPECT_EQ(RigaAltri(r3, "Campata 1").Esito, 1);
        // The deflection row: the larger ratio with its sign and the limit.
        EXPECT_NEAR(std::stod(FogliaAltri(r3, "Campata 1/Sle/Deformabilità/Rara", "F/L").Valore), -0.0015, 5e-6);
        EXPECT_NEAR(ValoreAltri(r3, "Campata 1/Sle/Deformabilità/Rara/Flim"), 0.002, 5e-6);
    }
    for (std::size_t i = checkdata::TOffVoceVerSolaio::Sle; i < checkdata::TOffVoceVerSolaio::SleDefo; ++i)
        vecchia.data()[i] = 0;
    std::memcpy(st.Blocco->data(), vecchia.data(), checkdata::TDatiVerSolaio::Dimensione);
    const auto r2 = RisultatiStrisciaSolaio(st, norma);
    EXPECT_EQ(r2.Percorso("Campata 1/Sle tensioni e fessure"), -1);
    EXPECT_EQ(RigaAltri(r2, "Campata 1").Esito, 0);
}

// The deflection rows of each member with the length its check measures:
// a cantilever's reach, a span's distance between its supports in space
// (0,0,0)-(300,400,0): 500 cm; a member the record cannot place none.
TEST(RisultatiAltri, StrisciaLuceDiOgniMembroNellaDeformabilita)
{
    checkdata::TVerificaCampataSolaio e;
    e.f1 = 10;
    for (auto& u : e.dati_Slu) u.resistenze = {0, 100000, 0, 150000, 1.5f, 2};
    e.dati_Sle_defo[0] = {0.001, -0.0015, 1.333};
    const auto v = checkdata::VoceVerSolaio(e, 2);
    TStrisciaRisultati st;
    st.Record = std::make_shared<checkdata::TSolaiTraveContinua>();
    auto& s = *st.Record;
    s.NAste = 3;
    s.numAppoggi = 2;
    s.appoggi[1].X = 0, s.appoggi[1].Y = 0;
    s.appoggi[2].X = 300, s.appoggi[2].Y = 400;
    s.sbalzi[1].Esiste = 1, s.sbalzi[1].Luce = 120;
    s.sbalzi[2].Esiste = 1, s.sbalzi[2].Luce = 90;
    s.EsitoVerifica = checkdata::EV_OK;
    st.Blocco = std::make_shared<vantor::TImmagineByte<57840>>();
    for (std::size_t k = 0; k < 3; ++k)
        std::memcpy(st.Blocco->data() + k * checkdata::TDatiVerSolaio::Dimensione, v.data(),
                    checkdata::TDatiVerSolaio::Dimensione);
    const struct {
        const char* membro;
        const char* luce;
    } casi[] = {{"Men. SX", "120.00"}, {"Campata 2", "500.00"}, {"Men. DX", "90.00"}};
    auto r = RisultatiStrisciaSolaio(st, TNormaRisultati{});
    for (const auto& c : casi) {
        SCOPED_TRACE(c.membro);
        EXPECT_EQ(RigaAltri(r, std::string(c.membro) + "/Sle/Deformabilità/Rara/Lc [cm]").Valore, c.luce);
        EXPECT_NEAR(std::stod(FogliaAltri(r, std::string(c.membro) + "/Sle/Deformabilità/Rara", "F/L").Valore),
                    -0.0015, 5e-6);
    }
    // Without its second support the span has no length to show.
    s.numAppoggi = 1;
    r = RisultatiStrisciaSolaio(st, TNormaRisultati{});
    EXPECT_EQ(RigaAltri(r, "Campata 2/Sle/Deformabilità/Rara/Lc [cm]").Valore, "-");
}

// The least height of each member where the preferences ask it: the clear
// span (its length less half of each support's width; a cantilever's free
// end rests on none) over 25 against the floor's thickness
// (risultati_senza_domanda.py: 120 − 15 = 105 → 4.20; 500 − 15 − 20 = 465
// → 18.60; 90 − 20 = 70 → 2.80); the span whose check failed the height
// (code 3) fails its "H" with the check's reason. Not asked: no group.
TEST(RisultatiAltri, StrisciaGeometriaAltezzaMinima)
{
    checkdata::TVerificaCampataSolaio e, ko;
    e.f1 = ko.f1 = 10;
    for (auto* x : {&e, &ko})
        for (auto& u : x->dati_Slu) u.resistenze = {0, 100000, 0, 150000, 1.5f, 2};
    ko.CodeErrorSlu = 3;
    const auto v = checkdata::VoceVerSolaio(e, 2), vk = checkdata::VoceVerSolaio(ko, 2);
    TStrisciaRisultati st;
    st.Record = std::make_shared<checkdata::TSolaiTraveContinua>();
    auto& s = *st.Record;
    s.NAste = 3;
    s.numAppoggi = 2;
    // The supports' own field holds the length of their lines, as the run
    // writes it; the widths the check took (30 and 40 cm) come from the
    // model's beams beside the record.
    s.appoggi[1].X = 0, s.appoggi[1].Y = 0, s.appoggi[1].Larghezza = 500;
    s.appoggi[2].X = 300, s.appoggi[2].Y = 400, s.appoggi[2].Larghezza = 500;
    st.LarghezzeAppoggi = {0, 30, 40};
    s.sbalzi[1].Esiste = 1, s.sbalzi[1].Luce = 120;
    s.sbalzi[2].Esiste = 1, s.sbalzi[2].Luce = 90;
    s.Htravetto = 16;
    s.EsitoVerifica = checkdata::EV_KO;
    st.Blocco = std::make_shared<vantor::TImmagineByte<57840>>();
    for (std::size_t k = 0; k < 3; ++k)
        std::memcpy(st.Blocco->data() + k * checkdata::TDatiVerSolaio::Dimensione, (k == 1 ? vk : v).data(),
                    checkdata::TDatiVerSolaio::Dimensione);
    auto pref = checkdata::PreferenzeVerifiche();
    checkdata::PreferenzeVerifiche().Slu.Stc.ControllaHMin = true;
    const auto r = RisultatiStrisciaSolaio(st, TNormaRisultati{});
    checkdata::PreferenzeVerifiche().Slu.Stc.ControllaHMin = false;
    const auto senza = RisultatiStrisciaSolaio(st, TNormaRisultati{});
    checkdata::PreferenzeVerifiche() = pref;
    const struct {
        const char* membro;
        const char* lc;
        const char* hmin;
        int8_t esito;
    } casi[] = {{"Men. SX", "105.00", "4.20", EsitoRigaSuperata},
                {"Campata 2", "465.00", "18.60", EsitoRigaFallita},
                {"Men. DX", "70.00", "2.80", EsitoRigaSuperata}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.membro);
        const std::string g = std::string(c.membro) + "/Geometria";
        EXPECT_EQ(RigaAltri(r, g + "/Lc [cm]").Valore, c.lc);
        EXPECT_EQ(RigaAltri(r, g + "/H min [cm]").Valore, c.hmin);
        EXPECT_EQ(RigaAltri(r, g + "/H [cm]").Valore, "16.00");
        EXPECT_EQ(RigaAltri(r, g).Esito, c.esito);
        EXPECT_EQ(senza.Percorso(g), -1);
    }
    EXPECT_EQ(RigaAltri(r, "Campata 2/Geometria/H [cm]").Esito, EsitoRigaFallita);
    EXPECT_EQ(RigaAltri(r, "Campata 2/Geometria/H [cm]").Messaggio, checkdata::TCalcSolaioTraveCont::IdentificaErrore(3));
    EXPECT_EQ(RigaAltri(r, "Campata 2").Esito, EsitoRigaFallita);
    // Without the widths (read without the model) no clear span is made up
    // from the lines' length: "-" with the reason, the check's mark kept.
    {
        auto senzaModello = st;
        senzaModello.LarghezzeAppoggi.clear();
        checkdata::PreferenzeVerifiche().Slu.Stc.ControllaHMin = true;
        const auto rn = RisultatiStrisciaSolaio(senzaModello, TNormaRisultati{});
        checkdata::PreferenzeVerifiche() = pref;
        for (const char* m : {"Men. SX", "Campata 2", "Men. DX"}) {
            SCOPED_TRACE(m);
            const std::string g = std::string(m) + "/Geometria";
            EXPECT_EQ(RigaAltri(rn, g + "/Lc [cm]").Valore, "-");
            EXPECT_NE(RigaAltri(rn, g + "/Lc [cm]").Messaggio.find("larghezze degli appoggi"), std::string::npos);
            EXPECT_EQ(RigaAltri(rn, g + "/H min [cm]").Valore, "-");
        }
        EXPECT_EQ(RigaAltri(rn, "Campata 2/Geometria").Esito, EsitoRigaFallita);
        EXPECT_EQ(RigaAltri(rn, "Men. SX/Geometria").Esito, EsitoRigaSemplice);
    }
}

// A strip whose punching check failed under the point load on its second
// span (punzonamento_solaio.py: VRd 719.7444 daN against 1.5 x 600 daN,
// S 0.80): that span shows the failed check with the first entry's values,
// the first span no punching group.
TEST(RisultatiAltri, StrisciaConPunzonamentoNonVerificato)
{
    checkdata::TVerificaCampataSolaio e1, e2;
    e1.f1 = e2.f1 = 10;
    for (auto* e : {&e1, &e2})
        for (auto& u : e->dati_Slu) u.resistenze = {0, 100000, 0, 150000, 1.5f, 2};
    e1.Vrp = 719.7444f;
    e1.CsPunz = 0.79972f;
    e1.EsitoPunz = false;
    e2.CodeWarn = checkdata::CodiceAvvisoPunzonamento;
    TStrisciaRisultati st;
    st.Record = std::make_shared<checkdata::TSolaiTraveContinua>();
    st.Record->NAste = 2;
    st.Record->numAppoggi = 3;
    st.Record->EsitoVerifica = checkdata::EV_KO;
    st.Record->EsitiCamp[1] = 1;
    st.Record->EsitiCamp[2] = 0;
    st.Blocco = std::make_shared<vantor::TImmagineByte<57840>>();
    const auto v1 = checkdata::VoceVerSolaio(e1, 2), v2 = checkdata::VoceVerSolaio(e2, 2);
    std::memcpy(st.Blocco->data(), v1.data(), checkdata::TDatiVerSolaio::Dimensione);
    std::memcpy(st.Blocco->data() + checkdata::TDatiVerSolaio::Dimensione, v2.data(), checkdata::TDatiVerSolaio::Dimensione);
    const auto r = RisultatiStrisciaSolaio(st, TNormaRisultati{});
    EXPECT_EQ(r.Percorso("Campata 1/Slv/Punzonamento"), -1);
    ASSERT_GE(r.Percorso("Campata 2/Slv/Punzonamento"), 0);
    EXPECT_NEAR(ValoreAltri(r, "Campata 2/Slv/Punzonamento/Vrd [daN]"), 719.74, 0.006);
    EXPECT_NEAR(ValoreAltri(r, "Campata 2/Slv/Punzonamento/S"), 0.80, 0.006);
    EXPECT_EQ(RigaAltri(r, "Campata 2/Slv/Punzonamento/S").Esito, 1);
    EXPECT_EQ(RigaAltri(r, "Campata 2/Slv/Punzonamento").Esito, 1);
}

// A span of an existing floor with a connected topping whose studs fail at
// the left end (code 23), and the anchorage bars of prestressed joists: the
// topping's rows per section with their factors, the failing connectors
// marked; an entry without topping values shows no topping group.
TEST(RisultatiAltri, StrisciaConSolettaCollaboranteEAncoraggi)
{
    checkdata::TVerificaCampataSolaio e;
    e.f1 = 10;
    for (auto& u : e.dati_Slu) {
        u.resistenze = {0, 100000, 0, 150000, 1.5f, 2};
        u.resistenzeSolC = {-1500, 3400, -1500, 9000, 2.65f, 1};
        u.TmaxSolC = 489.4f;
        u.ControlloTaglioSolC = 2100;
        u.CsTaglioSolC = 4.29f;
        u.TScorrC = 306.9f;
        u.PrdCls = 2902.7f;
        u.PrdC = 2902.7f;
        u.CsScorrC = 9.46f;
    }
    e.dati_Slu[0].PrdC = 200;
    e.dati_Slu[0].CsScorrC = 0.65f;
    e.dati_Slu[0].EsitoScorrC = 1;
    e.CodeErrorSluScorrSolC = 23;
    e.CodeErrorSlu = 1;
    e.f1_Ancoraggi = 8;
    e.num_AncoraggioSx = 2;
    e.lung_AncoraggioSx = 77;
    TStrisciaRisultati st;
    st.Record = std::make_shared<checkdata::TSolaiTraveContinua>();
    st.Record->NAste = 1;
    st.Record->numAppoggi = 2;
    st.Record->EsitoVerifica = checkdata::EV_KO;
    st.Record->EsitiCamp[1] = 0;
    st.Blocco = std::make_shared<vantor::TImmagineByte<57840>>();
    const auto v = checkdata::VoceVerSolaio(e, 2);
    std::memcpy(st.Blocco->data(), v.data(), checkdata::TDatiVerSolaio::Dimensione);
    const TNormaRisultati norma{};
    const auto r = RisultatiStrisciaSolaio(st, norma);
    const std::string g = "Campata 1/Slv/Soletta collaborante";
    EXPECT_EQ(RigaAltri(r, g).Esito, 1);
    EXPECT_NEAR(ValoreAltri(r, g + "/Mezzeria/MsdXZ [daNm]"), 34.0, 1e-6);
    EXPECT_NEAR(ValoreAltri(r, g + "/Mezzeria/S flessione"), 2.65, 1e-6);
    EXPECT_NEAR(ValoreAltri(r, g + "/Mezzeria/F connettore [daN]"), 306.9, 1e-3);
    EXPECT_EQ(RigaAltri(r, g + "/Mezzeria/S connettori").Esito, 0);
    EXPECT_EQ(RigaAltri(r, g + "/Estremo iniziale/S connettori").Esito, 1);
    EXPECT_NE(RigaAltri(r, g + "/Estremo iniziale/S connettori").Messaggio.find("connettori"), std::string::npos);
    EXPECT_EQ(FogliaAltri(r, "Campata 1/Armatura", "Ancoraggi superiori SX").Valore, "2Ø8 L=77 cm");

    checkdata::TVerificaCampataSolaio semplice;
    semplice.f1 = 10;
    const auto v2 = checkdata::VoceVerSolaio(semplice, 2);
    std::memcpy(st.Blocco->data(), v2.data(), checkdata::TDatiVerSolaio::Dimensione);
    EXPECT_EQ(RisultatiStrisciaSolaio(st, norma).Percorso(g), -1);
}
