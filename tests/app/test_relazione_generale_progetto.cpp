// The general report of a project that was calculated and checked: the
// report imported from the project after the check action wrote its
// summary finds the summary and the results (no error in its log), and the
// archive saved under a new name holds the work folder's files; extracted
// by the system's unzip, its data file reads back as saved and the summary
// beside it is the check action's, byte for byte, read back equal.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/results/URiepilogoVerifiche.h"
#include "app/results/UValidazioneCalcolo.h"
#include "app/tools/URiepilogoEsempio.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "modules/ovrum/UOvrumArchivio.h"
#include "modules/ovrum/UOvrumFile.h"
#include "modules/ovrum/UOvrumImporta.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Flussi.h"
#include "support/guardia_preferenze.h"

namespace fs = std::filesystem;

namespace {

std::string Esegui(const std::string& cmd)
{
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return out;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
    return out;
}

} // namespace

TEST(RelazioneGeneraleProgetto, RiepilogoDelleVerificheNellArchivio)
{
    const TGuardiaPreferenzeVerifiche guardia;
    const fs::path radice = fs::path(MOVRA_TEST_TMP) / ("relazione-generale-" + std::to_string(::getpid()));
    fs::remove_all(radice);
    struct TPulizia {
        fs::path d;
        ~TPulizia() { fs::remove_all(d); }
    } pulizia{radice};
    bool fatto = false;
    app::RiepilogoEsempio(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio_plinti.mvq", radice / "progetto",
                          [&](app::TProgettoVerificato& p) {
        ASSERT_TRUE(p.VerificheEseguite) << p.MessaggioFinale;
        // The summary as the check action writes it at the end of the run.
        report::TStatiLimite sl;
        sl.NumPiani = p.Modello.DatiGenModello.StrutturaDatiGenerali.NumPiani;
        app::EseguiValidazioneCalcolo(p.Modello, p.Calcolo, checkdata::PreferenzeVerifiche(), sl);
        app::CompilaRiepilogoVerifiche(p.Modello, p.Base, sl);
        sl.ScriviFile(p.Base + ".Ovrum");
        ASSERT_TRUE(sl.Famiglie[report::FR_PlintiD][report::SR_SLV].Eseguita) << "the footings were checked";

        const auto c = ovrum::TCartelleRelazione::DaArchivio(p.Base);
        ovrum::CreaCartellaLavoro(c);
        auto r = std::make_unique<ovrum::TOvrum>();
        ovrum::TEditoriRelazione ed;
        ovrum::TRegistroImportazione log;
        ovrum::ImportaDatiModello(p.Modello, c, *r, ed, log);
        bool riassunto = false;
        for (int i = 1; i <= log.Conteggio; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_NE(log.Tipi[k], ovrum::TSegnalazione::TSeg_Err) << log.Testi[k];
            riassunto = riassunto || log.Testi[k] == "Riassunto dei risultati";
        }
        EXPECT_TRUE(riassunto);
        EXPECT_TRUE(r->SL == sl);
        EXPECT_GT(r->NumNodi, 0) << "the solver's model from the results";
        ASSERT_TRUE(fs::exists(c.CartellaLavoro / ovrum::FileCalcoloGenerale));

        const fs::path arch = radice / "Plinti.rgc";
        ASSERT_TRUE(ovrum::SalvaConNome(arch, true, c, *r, ed));
        std::set<std::string> cartella, voci;
        for (const auto& e : fs::directory_iterator(c.CartellaLavoro)) cartella.insert(e.path().filename().string());
        std::istringstream ss(Esegui("unzip -Z1 '" + arch.string() + "'"));
        for (std::string l; std::getline(ss, l);) voci.insert(l);
        EXPECT_EQ(voci, cartella);
        EXPECT_TRUE(voci.count("Archivio.rgc.ovrum"));
        const fs::path estratti = radice / "estratti";
        fs::create_directories(estratti);
        ASSERT_EQ(std::system(("unzip -qq '" + arch.string() + "' -d '" + estratti.string() + "'").c_str()), 0);
        EXPECT_EQ(vantor::CaricaFile(estratti / "Archivio.rgc.ovrum"), vantor::CaricaFile(p.Base + ".Ovrum"));
        report::TStatiLimite riletto;
        std::string motivo;
        ASSERT_TRUE(riletto.LeggiFile(estratti / "Archivio.rgc.ovrum", &motivo)) << motivo;
        EXPECT_TRUE(riletto == sl);

        auto letto = std::make_unique<ovrum::TOvrum>();
        ovrum::TEditoriRelazione edLetti;
        const auto esito = ovrum::LeggiFileRelazione(estratti / "Archivio.rgc", *letto, edLetti);
        EXPECT_TRUE(esito.riepilogoLetto) << esito.motivoRiepilogo;
        EXPECT_TRUE(esito.risultatiLetti);
#define CAMPO(x) EXPECT_TRUE(letto->x == r->x) << #x
        CAMPO(Loc); CAMPO(Sogg); CAMPO(TipoCostr); CAMPO(DescrGeom); CAMPO(CarMat); CAMPO(Vita); CAMPO(Azioni);
        CAMPO(SL); CAMPO(Strati); CAMPO(NumCol); CAMPO(BoolFondPres); CAMPO(DatiSpettro); CAMPO(Elementi);
        CAMPO(AstaF); CAMPO(Pla); CAMPO(DatiComb); CAMPO(Coeff); CAMPO(Solaio); CAMPO(EsitoCalcolo);
        CAMPO(NumNodi); CAMPO(NumAste); CAMPO(T1); CAMPO(Nodo); CAMPO(Asta);
#undef CAMPO
        EXPECT_EQ(edLetti, ed);
        fatto = true;
    });
    EXPECT_TRUE(fatto);
}
