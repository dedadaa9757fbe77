// Opening an archive keeps the solver's result file only when this program
// can read it: the open-time test bound to the model reactions, seen through
// the archive manager with a real model and a real small calculation.
#include "test_archivi_supporto.h"

#include "app/model/UCollegamentiModello.h"
#include "app/results/UReazioniProgetto.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"

using namespace test_archivi;

namespace {

// A cantilever of two members under a tip load.
corlin::TSefInput Mensola()
{
    corlin::TSefInput s;
    corlin::initZeroSefInput(s, 0);
    s.Azioni.resize(2);
    s.Azioni[1].Tipo = 9;
    s.TipiVerifica = {0};
    corlin::TSefSezione sz;
    sz.E = 300000;
    sz.G = 125000;
    sz.Geo = {1500, 1250, 112500, 312500, 150000, 0, 0};
    s.Sezioni.push_back(sz);
    s.NumSezioni = 1;
    for (int i = 0; i < 3; ++i) {
        corlin::TSefNodo n;
        n.X = 300.0 * i;
        if (i == 0)
            n.Vincoli = {1, 1, 1, 1, 1, 1};
        corlin::SetLengthZero(n.Forze, s);
        corlin::SetLengthZero(n.Momenti, s);
        corlin::SetLengthZero(n.Spostamenti, s);
        s.Nodi.push_back(n);
    }
    s.NumNodi = 3;
    s.Nodi[3].Forze[1].Z = -1000;
    for (int i = 1; i <= 2; ++i) {
        corlin::TSefAsta a;
        a.NodoI = i;
        a.NodoJ = i + 1;
        a.Sezione = 1;
        corlin::SetLengthZero(a.CarichiGlobali, s);
        corlin::SetLengthZero(a.CarichiLocali, s);
        s.Aste.push_back(a);
    }
    s.NumAste = 2;
    return s;
}

class FixtureVersioniCalcolo : public FixtureArchivi {
public:
    void Prepara()
    {
        Crea();
        modello = std::make_unique<nubrel::TInputMovra>();
        r = std::make_unique<app::TReazioniProgetto>(*g);
        r->Collega();
        app::CollegaAganciModello(r->aganci, [this]() -> nubrel::TInputMovra& { return *modello; });
    }
    std::unique_ptr<app::TReazioniProgetto> r;
    std::unique_ptr<nubrel::TInputMovra> modello;
};


TEST_F(FixtureVersioniCalcolo, ResultFileKeptOnlyWhenReadable)
{
    struct Caso {
        const char* nome;
        std::function<void(const fs::path&)> guasta; // empty: left as written
        bool resta;
    };
    const std::vector<Caso> casi = {
        {"valido", {}, true},
        {"troncato", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 8); }, false},
        {"estraneo", [](const fs::path& f) { Scrivi(f, std::string(4000, 'x')); }, false},
        {"versione più recente",
         [](const fs::path& f) {
             std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
             io.seekp(8);
             io.put(static_cast<char>(0x7F));
         },
         false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Prepara();
        ASSERT_TRUE(g->NuovoFile());
        {
            corlin::TDatiCalcoloSEF calcolo;
            calcolo.setNomeFileCalcolo(Tmp(".calcolazione").string());
            corlin::TPlot3DDatiGr plot;
            ASSERT_TRUE(calcolo.AvviaSalvaCalcolo(Mensola(), nullptr, plot, nullptr, false, nullptr, nullptr));
        }
        Scrivi(Tmp(".inviluppi"), "inv");
        if (c.guasta)
            c.guasta(Tmp(".calcolazione"));
        modello->DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = 2;
        const fs::path casa = radice / "prog" / "Casa.mvq";
        dlg->file.push_back(casa);
        ASSERT_TRUE(g->SalvaFile(false, false));
        modello->DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = 0;

        g->SetNomeFile(casa.string());
        ASSERT_TRUE(g->ApriFile(true));
        EXPECT_EQ(fs::exists(Tmp(".calcolazione")), c.resta);
        EXPECT_EQ(fs::exists(Tmp(".inviluppi")), c.resta);
        EXPECT_EQ(modello->DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo, c.resta ? 2 : 0);
        if (c.resta) {
            corlin::TDatiCalcoloSEF letto;
            letto.setNomeFileCalcolo(Tmp(".calcolazione").string());
            EXPECT_LT(letto.GetCinNodo(3, 1, 0)[2], 0.0); // the tip goes down under its load
        }
        r.reset();
        g.reset();
        fs::remove(casa);
    }
}

} // namespace
