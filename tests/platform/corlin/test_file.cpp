// Result file, callbacks and interruption of the calculation object.
#include <filesystem>
#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "Modelli.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_utils.h"
#include "platform/vantor/Errori.h"

namespace corlin {
namespace {

using namespace prova;

TSefInput Mensola()
{
    TSefInput s = Vuoto(2, true);
    Nodo(s, 0, 0, 0, true);
    Nodo(s, 300, 0, 0);
    Nodo(s, 600, 0, 0);
    Asta(s, 1, 2);
    Asta(s, 2, 3);
    s.Nodi[3].Forze[1].Z = -1000;
    s.Aste[2].CarichiGlobali[2].Zi = s.Aste[2].CarichiGlobali[2].Zf = -3;
    s.Nodi[2].BloccoCoeff.assign(DimBloccoCoeffPiano, 0.25f);
    return s;
}

void Tronca(const std::string& f, double quota)
{
    const auto n = std::filesystem::file_size(f);
    std::filesystem::resize_file(f, static_cast<std::uintmax_t>(static_cast<double>(n) * quota));
}

TEST(FileRisultati, RiletturaDaUnAltroOggetto)
{
    const TSefInput s = Mensola();
    const std::string nome = FileProva("rilettura.calc");
    TPlot3DDatiGr plot;
    initZeroDatiPlot(2, 0, plot);
    addAzione("Permanenti strutturali", true, plot);
    addAzione("Vento", false, plot);
    TNodiEstremiMuro bordo(2);
    bordo[1].NodiSopra = {1, 2};
    bordo[1].Piano = 3;
    TDatiCalcoloSEF a;
    a.setNomeFileCalcolo(nome);
    ASSERT_TRUE(a.AvviaSalvaCalcolo(s, &bordo, plot, nullptr, false, nullptr, nullptr));
    const auto ua = a.GetCinNodo(3, 2, 0);
    const auto da = a.GetDiagAsta(2, 2, 0, 0, nullptr, 1.0);
    const auto fa = a.GetDefoAsta(2, 1, 0);

    TDatiCalcoloSEF b;
    b.setNomeFileCalcolo(nome);
    EXPECT_EQ(b.GetCinNodo(3, 2, 0), ua);
    EXPECT_EQ(b.GetDiagAsta(2, 2, 0, 0, nullptr, 1.0), da);
    EXPECT_EQ(b.GetDefoAsta(2, 1, 0), fa);
    const TSefInput* p = b.GetPSefInput();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->NumNodi, 3);
    EXPECT_EQ(p->Nodi[3].Forze[1].Z, -1000);
    EXPECT_EQ(p->Nodi[2].BloccoCoeff, s.Nodi[2].BloccoCoeff);
    EXPECT_EQ(p->Aste[2].CarichiGlobali[2].Zf, -3);
    TPlot3DDatiGr pl;
    b.GetDatiPlot(pl);
    ASSERT_EQ(pl.Azioni.size(), 3u);
    EXPECT_EQ(pl.Azioni[1].Descrizione, "Permanenti struttura"); // names hold 20 characters
    TNodiEstremiMuro bb;
    b.GetNodiBordoPiastre(bb);
    ASSERT_EQ(bb.size(), 2u);
    EXPECT_EQ(bb[1].NodiSopra, (std::vector<int32_t>{1, 2}));
    // Deformation: the tip deflection of the member equals the node's.
    EXPECT_NEAR(fa[8][2], b.GetCinNodo(3, 1, 0)[2], 1e-12);
    EXPECT_THROW(b.GetCinNodo(3, 3, 0), vantor::ERangeError);
    EXPECT_THROW(b.GetDiagAsta(5, 1, 0, 0, nullptr, 1.0), vantor::ERangeError);
}

TEST(FileRisultati, LettoriDelloStessoFileNeCondividonoIlContenuto)
{
    const std::string nome = FileProva("condiviso.calc");
    TDatiCalcoloSEF a;
    a.setNomeFileCalcolo(nome);
    ASSERT_TRUE(a.AvviaSalvaCalcolo(Mensola(), nullptr, {}, nullptr, false, nullptr, nullptr));
    std::string primi;
    {
        std::ifstream f(nome, std::ios::binary);
        primi.assign(std::istreambuf_iterator<char>(f), {});
    }
    // Just written: every reader reads it on its own.
    TDatiCalcoloSEF giovane1, giovane2;
    giovane1.setNomeFileCalcolo(nome);
    giovane2.setNomeFileCalcolo(nome);
    EXPECT_NE(giovane1.GetPSefInput(), giovane2.GetPSefInput());
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    // Past the clock's tick: the second reader takes what the first read,
    // and gives the same answers as a reader of its own.
    TDatiCalcoloSEF b, c;
    b.setNomeFileCalcolo(nome);
    c.setNomeFileCalcolo(nome);
    const TSefInput* pb = b.GetPSefInput();
    EXPECT_EQ(c.GetPSefInput(), pb);
    EXPECT_EQ(c.GetCinNodo(3, 1, 0), giovane1.GetCinNodo(3, 1, 0));
    EXPECT_EQ(c.GetDiagAsta(2, 1, 0, 0, nullptr, 1.0), giovane1.GetDiagAsta(2, 1, 0, 0, nullptr, 1.0));
    EXPECT_EQ(pb->Nodi[3].Forze[1].Z, -1000);
    // The file calculated again with another load: a new reader reads the
    // new content, the readers before keep theirs.
    TSefInput altra = Mensola();
    altra.Nodi[3].Forze[1].Z = -2000;
    ASSERT_TRUE(a.AvviaSalvaCalcolo(altra, nullptr, {}, nullptr, false, nullptr, nullptr));
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    TDatiCalcoloSEF d, e;
    d.setNomeFileCalcolo(nome);
    e.setNomeFileCalcolo(nome);
    EXPECT_EQ(d.GetPSefInput()->Nodi[3].Forze[1].Z, -2000);
    EXPECT_EQ(e.GetPSefInput(), d.GetPSefInput());
    EXPECT_NE(d.GetPSefInput(), pb);
    EXPECT_EQ(pb->Nodi[3].Forze[1].Z, -1000);
    EXPECT_NE(d.GetCinNodo(3, 1, 0), c.GetCinNodo(3, 1, 0));
    // The first results written back in place over the file (same inode,
    // same length): read again, not taken for the shared ones.
    {
        std::fstream f(nome, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(0);
        f.write(primi.data(), static_cast<std::streamsize>(primi.size()));
    }
    ASSERT_EQ(std::filesystem::file_size(nome), primi.size());
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    TDatiCalcoloSEF g;
    g.setNomeFileCalcolo(nome);
    EXPECT_EQ(g.GetPSefInput()->Nodi[3].Forze[1].Z, -1000);
    EXPECT_NE(g.GetPSefInput(), d.GetPSefInput());
}

TEST(FileRisultati, FileMancanteDanneggiatoOEstraneo)
{
    TDatiCalcoloSEF d;
    d.setNomeFileCalcolo(FileProva("inesistente.calc"));
    try {
        d.GetPSefInput();
        FAIL();
    } catch (const vantor::EMovra& e) {
        EXPECT_STREQ(e.what(), "Risultati del calcolo non presenti: eseguire il calcolo della struttura");
    }
    const std::string nome = FileProva("danneggiato.calc");
    for (double quota : {0.05, 0.5, 0.97}) {
        SCOPED_TRACE(quota);
        TDatiCalcoloSEF a;
        a.setNomeFileCalcolo(nome);
        ASSERT_TRUE(a.AvviaSalvaCalcolo(Mensola(), nullptr, {}, nullptr, false, nullptr, nullptr));
        a.setNomeFileCalcolo(""); // closes the file
        Tronca(nome, quota);
        TDatiCalcoloSEF b;
        b.setNomeFileCalcolo(nome);
        try {
            b.GetCinNodo(3, 1, 0);
            b.GetCinNodo(3, 2, 0);
            FAIL() << "file troncato accettato";
        } catch (const vantor::EFileDanneggiato& e) {
            EXPECT_STREQ(e.what(),
                         "Il file dei risultati del calcolo è danneggiato o incompleto: eseguire di nuovo il calcolo");
        }
    }
    {
        const std::string estraneo = FileProva("estraneo.calc");
        std::ofstream(estraneo, std::ios::binary) << std::string(4000, 'x');
        TDatiCalcoloSEF b;
        b.setNomeFileCalcolo(estraneo);
        EXPECT_THROW(b.GetPSefInput(), vantor::EFileDanneggiato);
    }
}

// The open-time test of a result file: only what the reader takes passes.
TEST(FileRisultati, ValiditaDelFile)
{
    const std::string buono = FileProva("valido.calc");
    {
        TDatiCalcoloSEF a;
        a.setNomeFileCalcolo(buono);
        ASSERT_TRUE(a.AvviaSalvaCalcolo(Mensola(), nullptr, {}, nullptr, false, nullptr, nullptr));
    }
    EXPECT_TRUE(FileCalcoloValido(buono));
    const auto originale = [&] {
        std::ifstream in(buono, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    ASSERT_GT(originale.size(), 20u);
    auto conVersione = [&](int32_t v) {
        std::string t = originale;
        for (int i = 0; i < 4; ++i)
            t[static_cast<std::size_t>(8 + i)] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
        return t;
    };
    struct Caso {
        const char* nome;
        std::string contenuto;
    };
    const std::vector<Caso> casi = {
        {"vuoto", ""},
        {"solo la marca", originale.substr(0, 10)},
        {"troncato a metà", originale.substr(0, originale.size() / 2)},
        {"senza la chiusura dell'indice", originale.substr(0, originale.size() - 8)},
        {"estraneo", std::string(originale.size(), 'x')},
        {"marca diversa", "MOVRASEX" + originale.substr(8)},
        {"versione più recente", conVersione(4)},
        {"versione precedente, senza le curve verticali", conVersione(2)},
        {"versione precedente, senza piastre", conVersione(1)},
        {"versione zero", conVersione(0)},
    };
    const std::string nome = FileProva("guasto.calc");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::ofstream(nome, std::ios::binary | std::ios::trunc) << c.contenuto;
        EXPECT_FALSE(FileCalcoloValido(nome));
    }
    EXPECT_FALSE(FileCalcoloValido(FileProva("mai_scritto.calc")));
    EXPECT_FALSE(FileCalcoloValido(std::filesystem::path(FileProva("")))); // a folder
    // the same bytes under another name pass
    std::ofstream(nome, std::ios::binary | std::ios::trunc) << originale;
    EXPECT_TRUE(FileCalcoloValido(nome));
}

TEST(FileRisultati, UnCalcoloFallitoNonCancellaIRisultatiPrecedenti)
{
    const std::string nome = FileProva("precedenti.calc");
    TDatiCalcoloSEF a;
    a.setNomeFileCalcolo(nome);
    ASSERT_TRUE(a.AvviaSalvaCalcolo(Mensola(), nullptr, {}, nullptr, false, nullptr, nullptr));
    const auto u = a.GetCinNodo(3, 1, 0);
    TSefInput labile = Mensola();
    labile.Nodi[1].Vincoli = {};
    EXPECT_FALSE(a.AvviaSalvaCalcolo(labile, nullptr, {}, nullptr, false, nullptr, nullptr));
    TDatiCalcoloSEF b;
    b.setNomeFileCalcolo(nome);
    EXPECT_EQ(b.GetCinNodo(3, 1, 0), u);
}

TEST(Callback, InterruzioneDalProgresso)
{
    for (int dopo : {0, 2}) {
        SCOPED_TRACE(dopo);
        const std::string nome = FileProva("interrotto.calc");
        std::filesystem::remove(nome);
        int chiamate = 0;
        TDatiCalcoloSEF d;
        d.setNomeFileCalcolo(nome);
        const bool ok = d.AvviaSalvaCalcolo(Mensola(), nullptr, {}, nullptr, false,
                                            [&](int perc, const std::string&, bool& stop, int, bool) {
                                                EXPECT_GE(perc, 0);
                                                EXPECT_LE(perc, 200);
                                                stop = chiamate++ >= dopo;
                                            },
                                            nullptr);
        EXPECT_FALSE(ok);
        EXPECT_EQ(chiamate, dopo + 1);
        std::string t;
        bool w;
        getDescrErrore(Mensola(), d.GetInfoUscita(), t, w);
        EXPECT_EQ(t, "Calcolo interrotto dall'utente");
        EXPECT_FALSE(std::filesystem::exists(nome));
    }
}

TEST(Callback, MassaModaleNonRaggiunta)
{
    // One mode only for a two-storey frame: the message callback is asked.
    TSefInput s = Vuoto(1, false);
    int base = Nodo(s, 0, 0, 0, true);
    for (int p = 1; p <= 2; ++p) {
        const int n = Nodo(s, 0, 0, 300.0 * p);
        s.Nodi[static_cast<std::size_t>(n)].Masse[0] = 10;
        Asta(s, base, n);
        base = n;
    }
    s.NumModiMax = 1;
    for (bool chiudi : {true, false}) {
        SCOPED_TRACE(chiudi);
        int chiamate = 0;
        TDatiCalcoloSEF d;
        d.setNomeFileCalcolo(FileProva("massa.calc"));
        const bool ok = d.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr,
                                            [&](TDatiCalcoloSEF* sender, const TSefInput& in, double v, bool& abort) {
                                                ++chiamate;
                                                std::string t;
                                                bool w;
                                                getDescrErrore(in, sender->GetInfoUscita(), t, w);
                                                EXPECT_TRUE(w);
                                                EXPECT_EQ(t.rfind("Massa partecipante dei modi inferiore", 0), 0u) << t;
                                                EXPECT_LT(v, 85.0);
                                                abort = chiudi;
                                            });
        EXPECT_EQ(chiamate, 1);
        EXPECT_EQ(ok, !chiudi);
        EXPECT_EQ(d.GetInfoUscita().Codice, chiudi ? 1 : 0);
        if (!chiudi) {
            EXPECT_EQ(d.GetNumModi(0), 1);
        }
    }
}

} // namespace
} // namespace corlin
