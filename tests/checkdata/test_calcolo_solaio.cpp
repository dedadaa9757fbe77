// The floor-module check of a strip or balcony, run against a floor module
// made in the test that records what it receives.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>

#include "CartellaLavoro.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

using namespace checkdata;

namespace prova_calcolo_solaio {

struct NodoFinto {
    double x = 0, y = 0;
    int vincolo = -1, larghezza = -1;
};

class ModelloFinto : public Tpdl_class {
public:
    TPDL_DatiGen dati;
    TGRUFO_Solaio solaio;
    std::vector<NodoFinto> nodi;
    std::vector<TPdl_Carichi_Agg> carichi;
    TMaterialiSolaio materiali;
    TConsolidamentoSolaio cons;
    int clearAll = 0;
    // The routine frees its model: the last state is copied here first.
    ModelloFinto* copia = nullptr;
    void Clear() override
    {
        auto* c = copia;
        *this = ModelloFinto{};
        copia = c;
    }
    void salva_Stream(vantor::TFlusso& s) const override { s.ScriviAnsiString(dati.Nome); }
    void apri_stream(vantor::TFlusso& s) override { dati.Nome = s.LeggiAnsiString(); }
    void salvaCarichi_Agg_stream(vantor::TFlusso& s) const override
    {
        s.ScriviInteger(static_cast<int32_t>(carichi.size()));
    }
    void apriCarichi_Agg_stream(vantor::TFlusso& s) override { carichi.resize(static_cast<std::size_t>(s.LeggiConteggio(1))); }
    void CompletaDati() override {}
    int CodiceTipoSolaio() const override { return solaio.CodiceTipo; }
    const TConsolidamentoSolaio& Consolidamento() const override { return cons; }
    void SetConsolidamento(const TConsolidamentoSolaio& c) override { cons = c; }
    void ClearAll() override
    {
        ++clearAll;
        if (copia != nullptr)
            *copia = *this;
    }
    TPDL_DatiGen GetDatiGen() const override { return dati; }
    void SetDatiGen(const TPDL_DatiGen& d) override { dati = d; }
    void SetSolaio(const TGRUFO_Solaio& s) override { solaio = s; }
    int NumNodi() const override { return static_cast<int>(nodi.size()); }
    void AddNodo() override { nodi.emplace_back(); }
    void SetPt(int n, double x, double y) override { nodi.at(static_cast<std::size_t>(n)).x = x, nodi.at(static_cast<std::size_t>(n)).y = y; }
    void SetVincE(int n, int t, int l) override
    {
        nodi.at(static_cast<std::size_t>(n)).vincolo = t;
        nodi.at(static_cast<std::size_t>(n)).larghezza = l;
    }
    void SetCarichi_Agg(const std::vector<TPdl_Carichi_Agg>& c) override { carichi = c; }
    std::array<TCarichiSbalzoSolaio, 2> sbalzi{};
    void SetCarichiSbalzi(const TCarichiSbalzoSolaio& p, const TCarichiSbalzoSolaio& u) override { sbalzi = {p, u}; }
    void SetMateriali(const TMaterialiSolaio& m) override { materiali = m; }
    void ClearCombinazioni() override {}
    int GetNumAzioniFisse(int, int t) const override { return t == 0 ? 2 : 1; }
    int GetNumCombinazioniFisse(int, int) const override { return 1; }
    TDatiCombinazioniSolaio GetDatiCombinazioni(int) const override
    {
        TDatiCombinazioniSolaio d;
        for (auto& t : d.Tipi) {
            t.NumPrime = 1;
            t.NumUtente = 1;
            t.Coeff = {{1.3f, 1.0f}, {1.5f, 0.0f}};
        }
        return d;
    }
    std::array<double, 2> GetPt(int n) const override
    {
        const auto& p = nodi.at(static_cast<std::size_t>(n));
        return {p.x, p.y};
    }
    std::vector<TPdl_Carichi_Agg> Carichi_Agg() const override { return carichi; }
    std::vector<std::string> GetNomiAzioniFisse(int, int) const override { return {"G1", "G2", "Q"}; }
};

class ModuloFinto : public IModuloSolai {
public:
    std::unique_ptr<ModelloFinto> stato = std::make_unique<ModelloFinto>();
    ModelloFinto* ultimo = stato.get();
    bool calcoloRiesce = true, seccoRiesce = true, calcoloUmidoChiesto = false;
    std::array<uint8_t, 11> codici{};
    std::vector<uint8_t> esitiCampate;
    int risultatoFinestra = 1, verifiche = 0, verificheSecco = 0;
    std::string titolo;
    std::unique_ptr<Tpdl_class> CreaModello() override
    {
        auto m = std::make_unique<ModelloFinto>();
        m->copia = ultimo;
        return m;
    }
    bool EseguiCalcolo(Tpdl_class&, std::string& msg, corlin::TDatiCalcoloSEF* f1, corlin::TDatiCalcoloSEF* f2) override
    {
        calcoloUmidoChiesto = f2 != nullptr;
        std::ofstream(f1->getNomeFileCalcolo()) << "fase 1";
        msg = calcoloRiesce ? "ok" : "Labilità della trave";
        return calcoloRiesce;
    }
    bool Verifica_PDLSecco(const std::filesystem::path&, Tpdl_class&, TSolaioMemorizzato& d, bool,
                           corlin::TPreparaDatiInviluppo&, corlin::TDatiCalcoloSEF&) override
    {
        ++verificheSecco;
        quarnet::Tbrask_RisVerAstaSteel a;
        a.Output.SetNumVerificheFallite(seccoRiesce ? 0 : 1);
        d.RisAcciaio = {a, a};
        return seccoRiesce;
    }
    void EseguiVerifica(Tpdl_class&, corlin::TPreparaDatiInviluppo*, corlin::TPreparaDatiInviluppo*,
                        quarnet::Tpdl_Dati_Output_ProgTCont& out) override
    {
        ++verifiche;
        out.Codici = codici;
        out.EsitiCampate = esitiCampate;
    }
    int Showmodal(const std::string& t) override
    {
        titolo = t;
        return risultatoFinestra;
    }
    // Which section routine ran, and with what.
    std::vector<std::string> sezioni;
    std::vector<vantor::TPointS> lamiera;
    std::vector<vantor::TPointS> Verx_LamGrecata(const nubrel::TSolaio&) override
    {
        sezioni.push_back("lamiera");
        return lamiera;
    }
    void Ombrik_Solaio(TGRUFO_Solaio& s, float v) override
    {
        sezioni.push_back("ombrik " + std::to_string(static_cast<int>(v)) + " " + std::to_string(s.Lamiera.size()));
    }
    void Riempe_SezOmbrik_Wood(const nubrel::TSolaio&, TGRUFO_Solaio&) override { sezioni.push_back("legno"); }
    // A floor the module calculates and leaves unchecked, and why.
    bool verificabile = true;
    std::string motivo;
    bool VerificaDisponibile(const Tpdl_class&) const override { return verificabile; }
    std::string MotivoVerificaNonDisponibile(const Tpdl_class&) const override { return motivo; }
    // Why the last checks failed where the codes do not say it.
    std::vector<std::string> motiviVerifica;
    std::vector<std::string> MotiviVerifica() const override { return motiviVerifica; }
};

nubrel::TSolaiATrCont Striscia(int n, bool sbalzoSx, bool sbalzoDx)
{
    nubrel::TSolaiATrCont g;
    g.NumAppoggi = n;
    for (int k = 1; k <= n; ++k) {
        auto& a = g.Appoggi[k];
        a.X = 100.0f + 400.0f * static_cast<float>(k - 1);
        a.Y = 50;
        a.Z = k == 2 ? 310.0f : 300.0f;
        a.Larghezza = 30;
        a.G2Sx = 100.0f * static_cast<float>(k);
        a.G2Dx = 150;
        a.QSx = 200;
        a.QDx = k == n ? 420.4f : 200.0f;
    }
    g.SbalzoSx.Esiste = sbalzoSx;
    g.SbalzoSx.Luce = 120;
    g.SbalzoDx.Esiste = sbalzoDx;
    g.SbalzoDx.Luce = 150;
    return g;
}

} // namespace prova_calcolo_solaio

using namespace prova_calcolo_solaio;

TEST(CalcoloSolaio, CodiciEAzioni)
{
    int c = 0, n = 0;
    EXPECT_TRUE(CodiceSolaioModulo(5, c, n));
    EXPECT_EQ(c, 6);
    EXPECT_EQ(n, 6);
    EXPECT_TRUE(CodiceSolaioModulo(13, c, n));
    EXPECT_EQ(c, 12);
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(CodiceSolaioModulo(0, c, n));
    const uint8_t attesi[] = {14, 0, 5, 1, 2, 4, 14};
    for (int t = 0; t <= 6; ++t)
        EXPECT_EQ(ConvertiTipoAzioneUtente(t), attesi[t]) << t;
}

TEST(CalcoloSolaio, RichiesteDelModelloPerLaVerificaASecco)
{
    ModelloFinto m;
    EXPECT_TRUE(m.GetIncidenzeAste().empty());
    EXPECT_EQ(m.CalcolaIngombro(), TIngombroSolaio{});
    NodiSolaioDaAppoggi(Striscia(3, true, true), true, m);
    // Nodes at 0, 1200, 5200 (10 cm up), 9200 and 10700 mm: four members.
    EXPECT_EQ(m.GetIncidenzeAste(), (std::vector<std::array<int, 2>>{{0, 1}, {1, 2}, {2, 3}, {3, 4}}));
    const auto i = m.CalcolaIngombro();
    EXPECT_NEAR(i.XMin, 0, 1e-9);
    EXPECT_NEAR(i.XMax, 10700, 1e-3);
    EXPECT_NEAR(i.YMin, 0, 1e-9);
    EXPECT_NEAR(i.YMax, 100, 1e-3);
    EXPECT_EQ(m.GetListaAzioniFisse(0, 0), (std::vector<int>{1, 2}));
    EXPECT_EQ(m.GetListaAzioniFisse(0, 4), (std::vector<int>{1}));
}

TEST(CalcoloSolaio, CoefficientiDelleCombinazioni)
{
    TDatiCombinazioniSolaio::TTipo t;
    t.Coeff = {{1.3f, 1.0f, 9}, {1.5f, 0.0f, 9}, {7, 7, 7}};
    corlin::TDatiInviluppo d;
    // Two actions by two combinations: the third row and column stay out.
    ConvertiDatiCombSingola(t, 2, 2, d);
    for (int gr : {0, corlin::NumTipiElementoInviluppo - 1}) {
        EXPECT_EQ(d.C(gr, 1, 0), 1.3f);
        EXPECT_EQ(d.C(gr, 1, 1), 1.0f);
        EXPECT_EQ(d.C(gr, 2, 0), 1.5f);
        EXPECT_EQ(d.C(gr, 1, 2), 0.0f);
        EXPECT_EQ(d.C(gr, 3, 0), 0.0f);
    }
}

TEST(CalcoloSolaio, CarichiDagliAppoggi)
{
    TPDL_DatiGen d;
    // Two supports, no cantilevers: support 1 right side, support 2 left side.
    CarichiSolaioDaAppoggi(Striscia(2, false, false), false, d);
    EXPECT_EQ(d.G2Umido, 200);
    EXPECT_EQ(d.QUmido, 200);
    EXPECT_EQ(d.QSbalzi, 0);
    EXPECT_EQ(d.TySolaio, 0);
    // A last cantilever adds the last support's right side.
    CarichiSolaioDaAppoggi(Striscia(2, false, true), true, d);
    EXPECT_EQ(d.G2Secco, 200);
    EXPECT_EQ(d.QSecco, 420);
    EXPECT_EQ(d.QSbalzi, 420);
    EXPECT_EQ(d.TySolaio, 1);
    EXPECT_THROW(CarichiSolaioDaAppoggi(Striscia(0, false, false), true, d), vantor::ERangeError);
}

// The load equivalent to the vertical seismic action on a strip's
// cantilevers, where the code asks for it (riferimenti/
// sisma_verticale_sbalzi.py): a 4.5 m cantilever on the first support (G1
// 300, G2 100, Q 200 daN/m² on its outer side), ψ2 0.3, the SLV vertical
// design curve's plateau 0.25 g. Before, the check never gave one: the
// floor module's cantilevers took no vertical seismic action.
TEST(CalcoloSolaio, SismaVerticaleDegliSbalzi)
{
    struct TCaso {
        const char* nome;
        std::function<void(nubrel::TSolaiATrCont&, TSismaSbalziSolaio&)> modifica;
        int32_t carico;
    };
    const TCaso casi[] = {
        {"NTC 2018, sbalzo di 4.5 m", [](auto&, auto&) {}, 115},
        {"sbalzo di 4 m", [](auto& g, auto&) { g.SbalzoSx.Luce = 400; }, 0},
        {"componente verticale dell'edificio",
         [](auto& g, auto& s) { g.SbalzoSx.Luce = 120; s.ComponenteVerticale = true; }, 115},
        {"fuori zona sismica", [](auto&, auto& s) { s.Sismico = false; }, 0},
        {"carichi propri dello sbalzo", [](auto& g, auto&) { g.SbalzoSx.G1 = 500; g.SbalzoSx.Q = 300; }, 173},
        {"D.M. 2008", [](auto&, auto& s) { s.Norma = vantor::TNormativa::DM2008; }, 115},
        {"Eurocodici, 4.5 m", [](auto&, auto& s) { s.Norma = vantor::TNormativa::Eurocodici; s.ag = 0.30; }, 0},
        {"Eurocodici, 5.5 m, ag 0.30 g",
         [](auto& g, auto& s) { g.SbalzoSx.Luce = 550; s.Norma = vantor::TNormativa::Eurocodici; s.ag = 0.30; }, 115},
        {"Eurocodici, 5.5 m, ag 0.25 g",
         [](auto& g, auto& s) { g.SbalzoSx.Luce = 550; s.Norma = vantor::TNormativa::Eurocodici; s.ag = 0.25; }, 0},
        {"norma precedente", [](auto&, auto& s) { s.Norma = vantor::TNormativa::Norm1; }, 0},
        {"due sbalzi, il maggiore",
         [](auto& g, auto&) {
             g.SbalzoDx.Esiste = 1;
             g.SbalzoDx.Luce = 500;
             g.Appoggi[2].G1Dx = 300;
         },
         145},
        {"curva verticale nulla", [](auto&, auto& s) { s.Sv = 0; }, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto g = Striscia(2, true, false);
        g.SbalzoSx.Luce = 450;
        g.Appoggi[1].G1Sx = 300;
        TSismaSbalziSolaio s;
        s.Sismico = true;
        s.Norma = vantor::TNormativa::DM2018;
        s.ag = 0.20;
        s.Sv = 0.25;
        s.Psi2 = 0.3f;
        c.modifica(g, s);
        EXPECT_EQ(CaricoSismaSbalziDaAppoggi(g, s), c.carico);
    }
    auto n = Striscia(2, true, false);
    n.SbalzoSx.Luce = 450;
    n.SbalzoSx.Q = std::nanf("");
    TSismaSbalziSolaio s;
    s.Sismico = true, s.Sv = 0.25, s.Psi2 = 0.3;
    EXPECT_THROW(CaricoSismaSbalziDaAppoggi(n, s), vantor::EMovra);
}

TEST(CalcoloSolaio, CarichiAggiuntivi)
{
    const auto g = Striscia(3, true, false);
    const std::vector<TAzioneSolaio> azioni = {{"Neve", 3, 2}, {"Vuota", 3, 1}, {"Ignora", 0, 0}};
    auto valori = [](int k, int a, bool sinistra) -> std::array<float, 2> {
        if (a != 0)
            return {0, 0};
        // Support k: left (-10 k, k), right (5, 2 k).
        return sinistra ? std::array<float, 2>{-10.0f * static_cast<float>(k), static_cast<float>(k)}
                        : std::array<float, 2>{5, 2.0f * static_cast<float>(k)};
    };
    const auto c = PreparaCarichiAggiuntiviSolaio(g, azioni, valori);
    ASSERT_EQ(c.size(), 1u); // the zero action and the kind-14 action are dropped
    EXPECT_EQ(c[0].Nome, "Neve");
    EXPECT_EQ(c[0].Tipo, 1);
    EXPECT_EQ(c[0].Durata, 2);
    ASSERT_EQ(c[0].Valori.size(), 3u); // cantilever, two spans
    EXPECT_EQ(c[0].Valori[0], (std::array<float, 2>{-10, 1}));
    EXPECT_EQ(c[0].Valori[1], (std::array<float, 2>{-20, 2})); // max |.| of (5, 2) and (-20, 2)
    EXPECT_EQ(c[0].Valori[2], (std::array<float, 2>{-30, 4}));
}

TEST(CalcoloSolaio, NodiEVincoli)
{
    ModelloFinto m;
    NodiSolaioDaAppoggi(Striscia(1, false, false), false, m);
    ASSERT_EQ(m.nodi.size(), 1u);
    EXPECT_EQ(m.nodi[0].vincolo, 2); // a single support
    EXPECT_EQ(m.nodi[0].x, 0);
    EXPECT_EQ(m.nodi[0].larghezza, 300);

    ModelloFinto m3;
    NodiSolaioDaAppoggi(Striscia(3, true, true), true, m3);
    ASSERT_EQ(m3.nodi.size(), 5u);
    EXPECT_EQ(m3.nodi[0].vincolo, 0); // dry free ends
    EXPECT_EQ(m3.nodi[4].vincolo, 0);
    EXPECT_NEAR(m3.nodi[1].x, 1200, 1e-3); // cantilever 120 cm
    EXPECT_NEAR(m3.nodi[2].x, 5200, 1e-3);
    EXPECT_NEAR(m3.nodi[2].y, 100, 1e-3);  // 10 cm higher
    EXPECT_NEAR(m3.nodi[4].x, 9200 + 1500, 1e-3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(m3.nodi[static_cast<std::size_t>(i)].vincolo, 1);

    ModelloFinto mu;
    NodiSolaioDaAppoggi(Striscia(2, true, false), false, mu);
    EXPECT_EQ(mu.nodi[0].vincolo, 3); // wet free end
}

class CalcoloSolaioFile : public CartellaLavoro {
protected:
    void SetUp() override
    {
        CartellaLavoro::SetUp();
        modello = std::make_unique<nubrel::TInputMovra>();
        nubrel::TTipoSolaio t;
        t.Numero = 1;
        t.Solaio.Tipo = 2;
        t.Solaio.NumMatCls = 1;
        t.Solaio.NumMatAcc = 1;
        t.Solaio.LarghezzaTravetto = 12;
        auto& dg = modello->DatiGenModello.StrutturaDatiGenerali;
        dg.TipiSolaio = {t};
        t.Solaio.Tipo = 8;
        dg.TipiSolaio.push_back(t);
        t.Solaio.Tipo = 10;
        dg.TipiSolaio.push_back(t);
        dg.Materiali.Copriferri[2] = 2.04f;
        modello->EditorMateriali.Cls(1).Rck = 30;
        modello->EditorMateriali.Cls(1).fck = 250;
        pref = std::make_unique<TPreferenzeVerifiche>();
        pref->Sle.Stc_Pendrel.Carat.Fase2_Def_Esegui = true;
        pref->Sle.Stc_Pendrel.Carat.Fase2_Def_Freccia = 250;
        pref->Slu.Stc.Acc_Pro_Aff.Def.Campata.Umax = 300;
        stc.Piano = 1;
        stc.NumSchema = 7;
        stc.NumMaterSolaio = 1;
        stc.TipoSolaio = 2;
        stc.NAste = 2;
    }
    std::unique_ptr<nubrel::TInputMovra> modello;
    std::unique_ptr<TPreferenzeVerifiche> pref;
    TSolaiTraveContinua stc;
    ModuloFinto modulo;
};

TEST_F(CalcoloSolaioFile, StrisciaBagnata)
{
    modulo.lamiera = {{0, 0}, {100, 55}, {150, 55}};
    modulo.codici[7] = 1; // a warning byte: still passed
    modulo.esitiCampate = {1, 0};
    CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *modello, *pref, Striscia(3, false, false), true,
                                       modulo, dir_);
    EXPECT_EQ(stc.EsitoVerifica, EV_OK);
    EXPECT_EQ(stc.EsitiCamp[1], 1);
    EXPECT_EQ(stc.EsitiCamp[2], 0);
    EXPECT_TRUE(modulo.calcoloUmidoChiesto);
    EXPECT_EQ(modulo.titolo, "Verifica - Schema STC 7");
    EXPECT_EQ(modulo.verificheSecco, 0);
    const auto& m = *modulo.ultimo;
    EXPECT_EQ(m.dati.Nome, "Schema STC 7");
    EXPECT_EQ(m.dati.Copriferro, 20);
    EXPECT_TRUE(m.dati.Fase2_Def_Esegui[0]);
    EXPECT_EQ(m.dati.Fase2_Def_Freccia[0], 250);
    EXPECT_EQ(m.dati.GammaG1Sfav, 1.3f);
    EXPECT_EQ(m.solaio.CodiceTipo, 2);
    EXPECT_EQ(m.solaio.Numero, 6);
    EXPECT_EQ(m.materiali.Clsfck, 250);
    EXPECT_FALSE(m.materiali.AcciaioDefinito); // the editor's blank steel
    EXPECT_EQ(m.clearAll, 1);
    // A profiled-sheet floor: its outline, then the section on it.
    EXPECT_EQ(modulo.sezioni, (std::vector<std::string>{"lamiera", "ombrik 2500 3"}));
    EXPECT_EQ(m.solaio.CodicePosizioneProfilo, 23);
    EXPECT_EQ(m.solaio.Lamiera.size(), 3u);
    EXPECT_EQ(stc.IndStream, 0); // stored
    EXPECT_FALSE(std::filesystem::exists(dir_ / "locDC1.calc"));

    // Failing codes, and a check the floor's data left undone: its reasons
    // are kept in the stored entry after the calculation's own text.
    modulo.codici = {};
    modulo.codici[2] = 1;
    modulo.motiviVerifica = {"primo motivo.", "secondo motivo."};
    CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *modello, *pref, Striscia(3, false, false), false,
                                       modulo, dir_);
    EXPECT_EQ(stc.EsitoVerifica, EV_KO);
    EXPECT_GT(stc.IndStream, 0);
    {
        ModelloFinto letto;
        TSolaioMemorizzato dati;
        stc.get_Risultati_Pendrel(letto, dati);
        EXPECT_EQ(dati.Messaggio, "ok primo motivo. secondo motivo.");
    }
    modulo.motiviVerifica.clear();
    // A cancelled window keeps the floor module's check passed.
    modulo.risultatoFinestra = 2;
    CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *modello, *pref, Striscia(3, false, false), true,
                                       modulo, dir_);
    EXPECT_EQ(stc.EsitoVerifica, EV_OK);

    // A sheet outline beyond what the floor record holds stops the check.
    modulo.lamiera.assign(MaxPuntiLamiera + 1, {});
    EXPECT_THROW(CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *modello, *pref, Striscia(3, false, false),
                                                    false, modulo, dir_),
                 vantor::ERangeError);
}

// A floor the module reopens from its stored entry (the user's last state,
// shown in the module's window) may say what the reopening rebuilt; the run
// then checks it again and writes its own note: neither that warning nor the
// stored run's reasons pass into the new entry (they piled up, run after
// run).
class ModelloRiaperto : public ModelloFinto {
public:
    std::string avviso;
    std::string AvvisoCombinazioni() const override { return avviso; }
};
class ModuloRiaperto : public ModuloFinto {
public:
    std::string avviso;
    std::unique_ptr<Tpdl_class> CreaModello() override
    {
        auto m = std::make_unique<ModelloRiaperto>();
        m->copia = ultimo;
        m->avviso = avviso;
        return m;
    }
};

TEST_F(CalcoloSolaioFile, NotaDellaVerificaRipetutaSullaStrisciaMemorizzata)
{
    ModuloRiaperto riaperto;
    riaperto.lamiera = {{0, 0}, {100, 55}, {150, 55}};
    riaperto.motiviVerifica = {"motivo."};
    CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *modello, *pref, Striscia(3, false, false), false,
                                       riaperto, dir_);
    ASSERT_GE(stc.IndStream, 0);
    auto nota = [&] {
        ModelloFinto letto;
        TSolaioMemorizzato dati;
        stc.get_Risultati_Pendrel(letto, dati);
        return dati.Messaggio;
    };
    EXPECT_EQ(nota(), "ok motivo.");
    // Read by the building's reader, the reopened entry says what was rebuilt.
    {
        ModelloRiaperto letto;
        letto.avviso = "Attenzione: combinazioni di carico ricostruite.";
        TSolaioMemorizzato dati;
        stc.get_Risultati_Pendrel(letto, dati);
        EXPECT_EQ(dati.Messaggio, "ok motivo. Attenzione: combinazioni di carico ricostruite.");
    }
    // Checked again in the module's window on the stored state: the note is
    // this run's alone, twice over.
    riaperto.avviso = "Attenzione: combinazioni di carico ricostruite.";
    for (int giro = 0; giro < 2; ++giro) {
        CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *modello, *pref, Striscia(3, false, false), true,
                                           riaperto, dir_);
        EXPECT_EQ(riaperto.titolo, "Verifica - Schema STC 7");
        EXPECT_EQ(nota(), "ok motivo.") << giro;
    }
}

TEST_F(CalcoloSolaioFile, SezioneDiLegno)
{
    stc.NumMaterSolaio = 3;
    stc.TipoSolaio = 10;
    CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *modello, *pref, Striscia(2, false, false), false,
                                       modulo, dir_);
    EXPECT_EQ(modulo.sezioni, (std::vector<std::string>{"legno"}));
    EXPECT_EQ(modulo.ultimo->solaio.Larghezza, 12); // one joist
    EXPECT_EQ(modulo.ultimo->solaio.CodiceTipo, 8);
}

// A strip of the floor module with both cantilevers: each one's own loads
// reach the model (its G1, G2, Q, tip load and tip moment), the cantilevers'
// service load is the cantilever's own where it gives one; a strip without
// cantilevers passes none.
TEST_F(CalcoloSolaioFile, CarichiPropriDegliSbalzi)
{
    stc.NumMaterSolaio = 3;
    stc.TipoSolaio = 10;
    auto g = Striscia(3, true, true);
    g.SbalzoSx.G1 = 450;
    g.SbalzoSx.CaricoPunta = 120;
    g.SbalzoSx.MomentoPunta = 3000;
    g.SbalzoDx.G2 = 250;
    g.SbalzoDx.Q = 600;
    g.SbalzoDx.CaricoPunta = 80;
    CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *modello, *pref, g, false, modulo, dir_);
    const auto& s = modulo.ultimo->sbalzi;
    EXPECT_TRUE(s[0].Presente);
    EXPECT_EQ(s[0].G1, 450);
    EXPECT_EQ(s[0].CaricoPunta, 120);
    EXPECT_EQ(s[0].MomentoPunta, 3000);
    EXPECT_TRUE(s[1].Presente);
    EXPECT_EQ(s[1].G2, 250);
    EXPECT_EQ(s[1].Q, 600);
    EXPECT_EQ(s[1].CaricoPunta, 80);
    EXPECT_EQ(modulo.ultimo->dati.QSbalzi, 600); // the own 600 over the supports' 200 and 420.4
    CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *modello, *pref, Striscia(2, false, false), false,
                                       modulo, dir_);
    EXPECT_FALSE(modulo.ultimo->sbalzi[0].Presente);
    EXPECT_FALSE(modulo.ultimo->sbalzi[1].Presente);
    auto n = Striscia(2, false, true);
    n.SbalzoDx.CaricoPunta = std::nanf("");
    EXPECT_THROW(CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *modello, *pref, n, false, modulo, dir_),
                 vantor::EMovra);
}

// A floor shown in the module's window is checked on the user's last stored
// state of it, read over the model after the calculation: the cantilevers'
// loads, which the module does not edit, stay the structure's (the ones the
// calculation had), also over an entry stored without them. Before, the
// stored state came back without them and the window checked, and stored,
// the floor without its parapet.
TEST_F(CalcoloSolaioFile, CarichiDegliSbalziSulSolaioMostrato)
{
    stc.NumMaterSolaio = 3;
    stc.TipoSolaio = 10;
    auto g = Striscia(3, true, true);
    g.SbalzoSx.CaricoPunta = 1000;
    g.SbalzoSx.MomentoPunta = 40000;
    g.SbalzoDx.G1 = 500;
    CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *modello, *pref, g, false, modulo, dir_);
    ASSERT_GE(stc.IndStream, 0);
    // The test's model stores no cantilever load, as an older entry.
    CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *modello, *pref, g, true, modulo, dir_);
    EXPECT_EQ(modulo.verificheSecco, 2);
    const auto& s = modulo.ultimo->sbalzi;
    EXPECT_TRUE(s[0].Presente);
    EXPECT_EQ(s[0].CaricoPunta, 1000);
    EXPECT_EQ(s[0].MomentoPunta, 40000);
    EXPECT_TRUE(s[1].Presente);
    EXPECT_EQ(s[1].G1, 500);
}

// A timber-concrete floor type (kind 13): the module's type-12 record, one
// beam per section, the beam's height as the floor type draws it.
TEST_F(CalcoloSolaioFile, SezioneLegnoCalcestruzzo)
{
    auto t = modello->DatiGenModello.StrutturaDatiGenerali.TipiSolaio[2];
    t.Solaio.Tipo = 13;
    t.Disegno.AltezzaTravettoLegno = 24;
    modello->DatiGenModello.StrutturaDatiGenerali.TipiSolaio.push_back(t);
    stc.NumMaterSolaio = 4;
    stc.TipoSolaio = 13;
    CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *modello, *pref, Striscia(2, false, false), false,
                                       modulo, dir_);
    EXPECT_EQ(modulo.ultimo->solaio.CodiceTipo, 12);
    EXPECT_EQ(modulo.ultimo->solaio.Numero, 1);
    EXPECT_EQ(modulo.ultimo->solaio.Larghezza, 12);
    EXPECT_FLOAT_EQ(modulo.ultimo->solaio.LegnoCls.AltezzaTrave, 240);

    // Left unchecked by the module: not checked, never passed, and the
    // stored entry says why (the calculation's own text kept before it).
    modulo.verificabile = false;
    modulo.motivo = "Solaio composto legno-calcestruzzo: dati mancanti (resistenze del legno).";
    const int verifichePrima = modulo.verifiche;
    CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *modello, *pref, Striscia(2, false, false), false,
                                       modulo, dir_);
    EXPECT_EQ(stc.EsitoVerifica, EV_None);
    EXPECT_EQ(modulo.verifiche, verifichePrima);
    ModelloFinto letto;
    TSolaioMemorizzato dati;
    stc.get_Risultati_Pendrel(letto, dati);
    EXPECT_EQ(dati.Messaggio, "ok Solaio composto legno-calcestruzzo: dati mancanti (resistenze del legno).");
}

TEST_F(CalcoloSolaioFile, StrisciaSeccaEBalcone)
{
    stc.NumMaterSolaio = 2;
    stc.TipoSolaio = 8;
    modulo.seccoRiesce = false;
    CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *modello, *pref, Striscia(3, false, false), false,
                                       modulo, dir_);
    EXPECT_EQ(stc.EsitoVerifica, EV_KO);
    EXPECT_TRUE(stc.SolaioInAcciaio);
    EXPECT_EQ(stc.EsitiCamp[1], 0);
    EXPECT_EQ(modulo.verifiche, 0); // a dry floor without strengthening
    EXPECT_FALSE(modulo.calcoloUmidoChiesto);
    EXPECT_EQ(modulo.ultimo->dati.LimitiCampata[0], 300);
    EXPECT_EQ(modulo.ultimo->solaio.Larghezza, 48); // four profiles of 12 cm
    EXPECT_TRUE(modulo.sezioni.empty());             // profiles side by side: no sheet
    EXPECT_EQ(modulo.ultimo->solaio.CodicePosizioneProfilo, 24);

    // A strengthened dry strip runs both checks, and both must pass.
    modulo.seccoRiesce = true;
    stc.NumTipoConsol = 1;
    modulo.codici = {};
    CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *modello, *pref, Striscia(3, false, false), false,
                                       modulo, dir_);
    EXPECT_EQ(modulo.verifiche, 1);
    EXPECT_EQ(modulo.ultimo->solaio.CodiceTipo, CodiceSolaioConsolidato);
    EXPECT_EQ(stc.EsitoVerifica, EV_OK);
    EXPECT_EQ(stc.EsitiCamp[2], 1);

    TBalcone b;
    b.Piano = 0;
    b.NumSchema = 3;
    b.NumMaterSolaio = 1;
    b.TipoSolaio = 2;
    modulo.calcoloRiesce = false;
    CalcolaVerificaSolaioTraveContinua(false, nullptr, &b, *modello, *pref, Striscia(1, true, false), false, modulo,
                                       dir_);
    EXPECT_EQ(b.EsitoVerifica, EV_KO); // the calculation failed, the entry is stored all the same
    EXPECT_EQ(b.IndStream, 0);
    EXPECT_EQ(modulo.ultimo->dati.Nome, "Schema Balcone 3");
}

TEST_F(CalcoloSolaioFile, ErroriDiIntervallo)
{
    stc.Piano = 52;
    EXPECT_THROW(CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *modello, *pref, Striscia(2, false, false),
                                                    false, modulo, dir_),
                 vantor::ERangeError);
    stc.Piano = 1;
    modello->DatiGenModello.StrutturaDatiGenerali.TipiSolaio[0].Solaio.NumMatAcc = 11;
    EXPECT_THROW(CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *modello, *pref, Striscia(2, false, false),
                                                    false, modulo, dir_),
                 vantor::ERangeError);
    EXPECT_EQ(stc.IndStream, -1); // nothing stored
}

TEST_F(CalcoloSolaioFile, AcciaioDelSolaio)
{
    // The floor type's steel reaches the floor module as the member checks
    // define it; a record that defines nothing stops the run, naming it.
    auto& a = modello->EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
    a.Nome = "S275";
    a.fk = 2750;
    a.fk2 = 4300;
    a.E = 2100000;
    a.Gamma = 1.05f;
    CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *modello, *pref, Striscia(3, false, false), false,
                                       modulo, dir_);
    const auto& m = modulo.ultimo->materiali;
    EXPECT_TRUE(m.AcciaioDefinito);
    EXPECT_EQ(m.Acciaio.Grado, 32);
    EXPECT_FLOAT_EQ(m.Acciaio.fy, 275);
    EXPECT_FLOAT_EQ(m.Acciaio.fu, 430);
    EXPECT_FLOAT_EQ(m.Acciaio.GammaM0, 1.05f);
    a.fk2 = 2000;
    EXPECT_THROW(CalcolaVerificaSolaioTraveContinua(true, &stc, nullptr, *modello, *pref, Striscia(3, false, false),
                                                    false, modulo, dir_),
                 vantor::EMovra);
}
