// The floor annex's chapters of the floor kinds the floor module checks: a
// predalle strip whose stored entry holds its floor model
// and check output gets the module's reduced report under its outcome (its
// bending table cell by cell as the output record holds it) and no "detail
// not available" line; a strip the check never reached stays not checked;
// a damaged entry keeps its outcome and says why its detail is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/RtfLettura.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/annexes/URelazione_AllegatiSolai.h"
#include "report/engine/URelazioneProcedureComuni.h"

namespace fs = std::filesystem;

namespace {

// A predalle strip of two 3 m members (module floor type 3: 500 mm modules
// with a 380 x 160 block on a 50 mm panel, topping 50), strip 1 m, with
// its bending output filled by hand.
pendrel::Tpdl_class PredalleModulo()
{
    pendrel::Tpdl_class m;
    m.Clear();
    m.AddNodo();
    m.SetPt(1, 3000, 0);
    m.SetPt(2, 6000, 0);
    for (int i = 0; i < 3; ++i)
        m.SetVincE(i, pendrel::Tpdl_VincE::VE_Cerniera, 0);
    auto s = m.solaio();
    s.TipoSolaioGrufo(3);
    s.NumModuli(2);
    s.LarghezzaModulo(500);
    s.LarghezzaAlleggerimento(380);
    s.SpessoreLamiera(50);
    s.AltezzaNervatura(160);
    s.SpessoreSoletta(50);
    s.LarghezzaStriscia(1000);
    m.solaio(s);
    m.TySolaio(0);
    return m;
}

quarnet::Tpdl_Dati_Output_ProgTCont UscitaPredalle(std::size_t aste)
{
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    o.Flessione.assign(aste, std::vector<quarnet::Tpdl_RisVer_Flex_ValRes_Camp>(9));
    o.Taglio.assign(aste, std::vector<quarnet::Tpdl_RisVer_Taglio_Elem>(9));
    o.FlexPredF1.assign(aste, std::vector<quarnet::Tpdl_RisVer_VR_Flex_Elem_PredF1>(9));
    for (auto& a : o.Flessione)
        for (auto& f : a) {
            f.Msd = 98765;
            f.Mrd = 197530;
            f.CoefSic = 2.0f;
        }
    if (aste > 1) {
        o.Flessione[1][4].Msd = -45678;
        o.Flessione[1][4].Mrd = -91356;
        o.Flessione[1][4].CoefSic = 100000;
    }
    o.PunzCoefSic = 100000;
    return o;
}

std::vector<vantor::RtfLettoTabella> Tabelle(const vantor::RtfLetto& d)
{
    std::vector<vantor::RtfLettoTabella> t;
    for (const auto& b : d.blocchi)
        if (const auto* q = std::get_if<vantor::RtfLettoTabella>(&b))
            t.push_back(*q);
    return t;
}

std::string Testo(const vantor::RtfLetto& d)
{
    std::string t;
    for (const auto& b : d.blocchi)
        if (const auto* q = std::get_if<vantor::RtfLettoParagrafo>(&b))
            t += q->testo + "\n";
    return t;
}

} // namespace

TEST(AllegatoSolaiModulo, RelazioneRidottaDelSolaio)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "allegato_solai_modulo";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    const std::string tmpPrima = report::NomeFileTmpRel;
    const auto impPrima = report::ImpostazioniRelazione;
    checkdata::ImpostaNomeFileTmp(base);
    report::NomeFileTmpRel = base;
    report::ImpostazioniRelazione.StampaPiano[1] = 1;
    report::ImpostazioniRelazione.DimTesto = 10;

    nubrel::TInputMovra m;
    auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    dg.Piani[1].Nome = "Primo";
    dg.TipiSolaio.resize(1);
    dg.TipiSolaio[0].Solaio.Tipo = 6;
    dg.TipiSolaio[0].Solaio.Nome = "Predalle";
    ASSERT_TRUE(checkdata::TipoSolaioVerificabile(6, dg.Codici.Normativa));

    // Strip 1 checked (its entry stored), strip 2 never reached, strip 3 an
    // entry whose output holds one member where the model has two.
    const auto mod = PredalleModulo();
    std::vector<checkdata::TSolaiTraveContinua> rec(3);
    for (auto& r : rec) {
        r.Piano = 1;
        r.NumMaterSolaio = 1;
        r.TipoSolaio = 6;
    }
    checkdata::TSolaioMemorizzato dati;
    dati.Output = UscitaPredalle(2);
    rec[0].EsitoVerifica = checkdata::EV_OK;
    rec[0].Set_Risultati_Pendrel(mod, dati);
    ASSERT_GE(rec[0].IndStream, 0);
    checkdata::TSolaioMemorizzato corto;
    corto.Output = UscitaPredalle(1);
    rec[2].EsitoVerifica = checkdata::EV_KO;
    rec[2].Set_Risultati_Pendrel(mod, corto);
    checkdata::ScriviFileRecord(base + ".SolaiTC", rec);

    const fs::path file = dir / "allegato.rtf";
    ASSERT_TRUE(vantor::Rtf_OpenDoc(file.string(), "", "", 2, 1, 2.5f, 2, false, false, 0, 0, 0, 1,
                                    std::string(13, ' '), false, false));
    vantor::StampaInitVar(0);
    report::StampaVerificaSolaiModuloSolai(1, m);
    vantor::Rtf_CloseDoc(false, false, nullptr, true);
    std::ifstream f(file, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    const auto d = vantor::LeggiRtf(ss.str());
    const std::string t = Testo(d);

    EXPECT_EQ(t.find("dettaglio delle verifiche non disponibile"), std::string::npos) << t;
    EXPECT_NE(t.find("- IMPALCATO Primo - SOLAIO 1 - Nome Sezione: Predalle\n"), std::string::npos);
    EXPECT_NE(t.find("Esito della verifica: verificato.\n"), std::string::npos);
    EXPECT_NE(t.find(" Verifiche SLU - Flessione - Fase 2"), std::string::npos);
    // Strip 2: not checked, one line, never passed; its kind is one the
    // floor module checks, so the line says its checks were not run.
    const auto p2 = t.find("- IMPALCATO Primo - SOLAIO 2");
    ASSERT_NE(p2, std::string::npos);
    EXPECT_EQ(t.compare(t.find('\n', p2) + 1, 9, "\nElemento"), 0) << t.substr(p2, 200);
    EXPECT_NE(t.find("\nElemento NON VERIFICATO: le verifiche del solaio non sono state eseguite o i loro risultati "
                     "non sono stati memorizzati; rieseguire le verifiche di solai e balconi.\n",
                     p2),
              std::string::npos)
        << t.substr(p2, 300);
    EXPECT_EQ(t.find("la tipologia di solaio non è calcolata"), std::string::npos);
    // Strip 3: its outcome, then why its detail is missing.
    const auto p3 = t.find("- IMPALCATO Primo - SOLAIO 3");
    ASSERT_NE(p3, std::string::npos);
    EXPECT_NE(t.find("Esito della verifica: NON VERIFICATO.\n", p3), std::string::npos);
    EXPECT_NE(t.find("Dettaglio delle verifiche non scritto: ", p3), std::string::npos);

    // Strip 1's bending table: 18 rows of the record's figures, daN·cm to daN·m.
    int trovate = 0;
    for (const auto& x : Tabelle(d)) {
        if (x.righe.empty() || x.righe[0].size() != 8 || x.righe[0][6] != "FS")
            continue;
        ++trovate;
        ASSERT_EQ(x.righe.size(), 19u);
        EXPECT_EQ(x.righe[1],
                  (std::vector<std::string>{"1", "Iniziale", "0.00", "987.65", "0.00", "1975.30", "2.00", "V"}));
        EXPECT_EQ(x.righe[14],
                  (std::vector<std::string>{"2", "1/2", "0.00", "-456.78", "0.00", "-913.56", ">100", "V"}));
    }
    EXPECT_EQ(trovate, 1);

    report::NomeFileTmpRel = tmpPrima;
    report::ImpostazioniRelazione = impPrima;
    checkdata::ImpostaNomeFileTmp({});
    fs::remove_all(dir);
}
