// The engineer who runs the calculation, the checks, the sheets and the
// report of a project, then runs them all again without closing it, in the
// same working folder, with the same calculation object, and the sheets into
// the same folder: the second run finds the first's files, open record
// families and in-process state, and must give what the first gave. The
// working folder, every sheet and the report are compared byte for byte,
// the summary of the run to the character. Not the runs' to repeat: the
// file times the laid-bars record keeps, and the day the report's cover and
// the title blocks print (two runs either side of midnight are skipped).
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/tools/URiepilogoEsempio.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/results/UPreparaDatiGraficizzazione.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/UFaseParetiDissipative.h"
#include "drawings/UFaseParetiNonDissipative.h"
#include "drawings/UFasePlinti.h"
#include "drawings/UFaseSolai.h"
#include "drawings/UFaseTraviAccoppiamento.h"
#include "drawings/UGenerazioneTavole.h"
#include "drawings/URegistraFasi.h"
#include "drawings/carpenterie/UCarpenteria.h"
#include "drawings/distinte/UDisegnoDistintaFerri.h"
#include "drawings/pilastrate/UGraficizzazione_Pilastrata.h"
#include "drawings/travate/UFaseTravata.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Flussi.h"
#include "support/ControlloDxf.h"
#include "support/guardia_preferenze.h"

using namespace drawings;
namespace fs = std::filesystem;

namespace {

using TCartella = std::map<std::string, std::vector<uint8_t>>;

TCartella FileDi(const fs::path& d)
{
    TCartella c;
    for (const auto& e : fs::directory_iterator(d))
        if (e.is_regular_file())
            c[e.path().filename().string()] = vantor::CaricaFile(e.path());
    return c;
}

// The names of the files of `a` missing from `b` or different there, and
// of those of `b` only.
std::string Diverse(const TCartella& a, const TCartella& b)
{
    std::string s;
    for (const auto& [n, byte] : a)
        if (!b.count(n))
            s += "  manca " + n + "\n";
        else if (b.at(n) != byte)
            s += "  diverso " + n + "\n";
    for (const auto& [n, byte] : b)
        if (!a.count(n))
            s += "  in piu " + n + "\n";
    return s;
}

// The sheet run as the drawing window makes it at its defaults: every
// phase with something to draw, every element ticked.
std::vector<fs::path> GeneraTutteLeTavole(nubrel::TInputMovra& m, const std::string& base, const fs::path& dir,
                                          std::string& riepilogo)
{
    checkdata::TPreferenzeGraficizzazione pref;
    kestra::TDXFReaderD_vd vd;
    TContestoDisegno ctx;
    ctx.Pref = &pref;
    TGraficizzazioneEntita dis(ctx, TControlloDxf(vd));
    TDispatcherDisegno disp;
    disp.Modello = &m;
    ImpostaModelloDisegnoPlinti(&m);
    accoppiamento::RegistraFaseTraviAccoppiamento();
    RegistraFaseParetiNonDissipative();
    RegistraFaseParetiDissipative();
    RegistraFaseSolai();
    RegistraFasePlinti();
    RegistraDisegnoPilastrate();
    RegistraRoutineFase(Fase_Travata, [](TRichiestaDisegno& r) { DisegnaTelaio(r, *r.Modello); });
    RegistraDisegnoDistinte();
    carpenterie::RegistraFaseCarpenterie();
    struct TRilascio {
        ~TRilascio()
        {
            ImpostaModelloDisegnoPlinti(nullptr);
            RegistraRoutineFase(Fase_Travata, {});
        }
    } rilascio;
    const int piani = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    TFontiElenchi fonti{base, true, piani, &m};
    TGeneratoreTavole g(dis, disp);
    g.Fonti = fonti;
    g.Modello = &m;
    for (int j = 0; j <= piani; ++j)
        g.NomiPiani.push_back(m.DatiGenModello.getNomePiano(j));
    const auto esito =
        g.GeneraTavole(CreaAlberoOutput(ElencoFasi(VisDisegni, fonti, TuttiIPiani), fonti), {dir, "esempio", "dxf"});
    EXPECT_TRUE(esito.FasiFallite.empty()) << esito.Riepilogo();
    riepilogo = esito.Riepilogo();
    return esito.File;
}

struct TCorsa {
    TCartella Lavoro;
    TCartella Tavole;
    std::string EsitoTavole;
    std::vector<uint8_t> Relazione;
    bool RelazioneScritta = false;
};

// Today's date as the report's cover and the sheets' title blocks print it.
std::string Oggi()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char b[16];
    std::strftime(b, sizeof b, "%d/%m/%Y", &tm);
    return b;
}

} // namespace

TEST(CorseRipetute, SecondaCorsaSullaStessaCartellaComeLaPrima)
{
    const std::string giorno = Oggi();
    const TGuardiaPreferenzeVerifiche guardia;
    const fs::path radice = fs::path(MOVRA_TEST_TMP) / ("corse-ripetute-" + std::to_string(::getpid()));
    fs::remove_all(radice);
    struct TPulizia {
        fs::path d;
        ~TPulizia() { fs::remove_all(d); }
    } pulizia{radice};
    const fs::path tavole = radice / "tavole", rtf = radice / "relazione.rtf";
    fs::create_directories(tavole);
    TCorsa corse[2];
    std::vector<fs::path> fogli;
    std::vector<std::string> riepiloghi;
    // The drawings' phases and the bars the schedules take from the sheets,
    // registered before the first run as the program registers them.
    RegistraFasiDisegni();
    RegistraFaseTravata();
    RegistraDisegnoPilastrate();
    RegistraDisegnoDistinte();
    carpenterie::RegistraFaseCarpenterie();
    ASSERT_NO_THROW(riepiloghi = app::RiepiloghiCorseRipetute(
                        fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", radice / "lavoro", 2,
                        [&](app::TProgettoVerificato& p, int k) {
                            TCorsa& c = corse[k - 1];
                            // The drawing window's preparation, then its sheet run.
                            checkdata::ImpostaNomeFileTmp(p.Base);
                            checks::PreparaDatiGraficizzazione(p.Modello, &p.Calcolo, 0);
                            fogli = GeneraTutteLeTavole(p.Modello, p.Base, tavole, c.EsitoTavole);
                            c.Tavole = FileDi(tavole);
                            const auto esito = app::ScriviRelazioneProgetto(p, rtf);
                            c.RelazioneScritta = esito.scritto;
                            c.Relazione = vantor::CaricaFile(rtf);
                            c.Lavoro = FileDi(fs::path(p.Base).parent_path());
                        }));
    // The cover of the report and the title blocks carry the day of the
    // run: two runs either side of midnight differ there, and only there.
    if (Oggi() != giorno)
        GTEST_SKIP() << "le due corse a cavallo della mezzanotte: la data di frontespizio e testate cambia";
    ASSERT_EQ(riepiloghi.size(), 2u);
    ASSERT_NE(riepiloghi[0].find("elemento | "), std::string::npos);
    EXPECT_EQ(riepiloghi[1], riepiloghi[0]);
    EXPECT_TRUE(corse[0].RelazioneScritta);
    EXPECT_TRUE(corse[1].RelazioneScritta);
    ASSERT_GT(corse[0].Relazione.size(), 100000u);
    EXPECT_TRUE(corse[1].Relazione == corse[0].Relazione) << corse[0].Relazione.size() << " "
                                                          << corse[1].Relazione.size();
    // The one thing of the folder that is not the run's to repeat: the
    // laid bars of the beam lines name the line and span files they were
    // laid from by size and last write, and the second run wrote those
    // files again (same bytes, a later time). Those two times left out,
    // the record is the first run's.
    const std::string posati = "Archivio.mvq.FerriTravate";
    ASSERT_TRUE(corse[0].Lavoro.count(posati) && corse[1].Lavoro.count(posati));
    for (TCorsa& c : corse) {
        auto& b = c.Lavoro[posati];
        ASSERT_GE(b.size(), 40u);
        EXPECT_EQ(b[0], 1) << "versione del record";
        for (const std::size_t tempo : {16, 32})
            std::fill(b.begin() + static_cast<std::ptrdiff_t>(tempo), b.begin() + static_cast<std::ptrdiff_t>(tempo + 8), 0);
    }
    EXPECT_EQ(Diverse(corse[0].Lavoro, corse[1].Lavoro), "");
    ASSERT_GT(corse[0].Tavole.size(), 5u);
    EXPECT_EQ(Diverse(corse[0].Tavole, corse[1].Tavole), "");
    EXPECT_EQ(corse[1].EsitoTavole, corse[0].EsitoTavole);
    // Every sheet of the second run, that is the first's too, prints.
    const auto controlli = controllo_dxf::ControllaTutti(fogli);
    for (std::size_t i = 0; i < fogli.size(); ++i) {
        if (controlli[i].saltato)
            GTEST_SKIP() << controlli[i].log;
        EXPECT_TRUE(controlli[i].ok) << fogli[i] << "\n" << controlli[i].log;
    }
}
