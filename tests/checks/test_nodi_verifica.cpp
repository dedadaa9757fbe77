// Beam-column joints of new frames: the joint rules and the design of the
// joint stirrups (legs, spacing, diameter) against hand figures
// (riferimenti/nodi_verifica.py), one interior joint and one hierarchy of
// strengths of the framed example checked by hand, the example's nodes
// through the check run, the reason a joint's stirrups cannot be fitted,
// and 1 and 4 threads writing the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checkdata/records/UPassiNodiAcciaio.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/members/UMomentiMinimiPilastri.h"
#include "checks/existing/UNodiEsistenti.h"
#include "checks/existing/USollecitazioniPGA_CA.h"
#include "checks/joints/UUnioniAcciaioPGA.h"
#include "checks/joints/UVerificaNodi.h"
#include "checks/members/UVerificaCampataCA.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/run/UVerifiche.h"
#include "checks/contract/UVerificheGiornale.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/corlin/Pga_preferenze.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Sef_vincoliinterni.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/quarnet/Uverificheslu2_disparm.h"
#include "platform/vantor2/Tipologie.h"
#include "prefs/UCampiPiano.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

struct TCorsaNodiV {
    std::string Base;
    std::map<TTipoFaseVerifica, TContatoriVerifiche> PerFase;
    std::string Giornale;
};
struct TEsempioNodiV {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
    TCorsaNodiV Uno, Quattro;
};

std::string CopiaCartellaNodiV(const fs::path& da, const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(da))
        if (e.is_regular_file())
            fs::copy_file(e.path(), dir / e.path().filename());
    return (dir / "Archivio").string();
}

TCorsaNodiV CorriNodiV(TEsempioNodiV& t, const std::string& nome, int thread)
{
    TCorsaNodiV c;
    c.Base = CopiaCartellaNodiV(fs::path(t.E->Base).parent_path(), nome);
    TMotoreVerifiche mv(t.E->Modello, c.Base, c.Base + ".calcolazione");
    mv.NumThread = thread;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.Esegui(false);
    c.PerFase = mv.PerFase;
    c.Giornale = g.Testo();
    return c;
}

// The framed example checked with the hierarchy of strengths and the
// beam-bar diameters asked for, on one thread and on four.
TEsempioNodiV& EsempioNodiV()
{
    static TEsempioNodiV t;
    if (!t.E) {
        t.E = esempio_test::EsempioCondiviso("nodi_esempio");
        EXPECT_TRUE(t.E->Riuscito);
        checkdata::ImpostaNomeFileTmp(t.E->Base);
        GeneraElementiVerifiche(t.E->Modello, *t.E->Calcolo.GetPSefInput(), t.E->Calcolo, nullptr, 0);
        auto& p = checkdata::PreferenzeVerifiche();
        const auto prima = p;
        p.Varie.Gerarchia_Resistenze_Verifica = true;
        p.VerDiamTravi = true;
        t.Uno = CorriNodiV(t, "nodi_uno", 1);
        t.Quattro = CorriNodiV(t, "nodi_quattro", 4);
        p = prima;
    }
    return t;
}

std::vector<checkdata::TNodoStru> LeggiNodiV(const std::string& base)
{
    checkdata::ImpostaNomeFileTmp(base);
    checkdata::TNodoStru::FileApri(false);
    std::vector<checkdata::TNodoStru> v(static_cast<std::size_t>(checkdata::TNodoStru::FileSize()));
    for (std::size_t k = 0; k < v.size(); ++k)
        v[k].FileRead(static_cast<int64_t>(k));
    checkdata::TNodoStru::FileChiudi();
    return v;
}

// The end resisting moments (bottom, top in tension) of the span that holds
// member `glob`, at the end over the node (storey, fixed line).
std::pair<float, float> MomentiTraveNodoV(const std::string& base, int glob, int piano, int nodo, float& cop)
{
    checkdata::ImpostaNomeFileTmp(base);
    auto c = std::make_unique<checkdata::TCampata>();
    const int64_t n = checkdata::TCampata::FileSize();
    for (int64_t k = 0; k < n; ++k) {
        c->FileRead(k);
        bool ha = false;
        for (int i = 1; i <= c->Aste.Conta(); ++i)
            ha = ha || c->Aste.Id[static_cast<std::size_t>(i)].Glob == glob;
        if (!ha)
            continue;
        const bool inizio = c->PNi == piano && c->Ni == nodo;
        const auto v = c->Mat_CA.V();
        const std::size_t o = checkdata::TCampata_Mat_CA::MomResEstrmiTrave + (inizio ? 0 : 8);
        cop = c->Cop;
        return {v.Get<float>(o), v.Get<float>(o + 4)};
    }
    ADD_FAILURE() << "trave " << glob << " senza campata";
    return {0, 0};
}

// The bars the span record holding member `glob` keeps at its end on the
// node: {top count, top diameter, bottom count, bottom diameter}.
std::array<int, 4> FerriEstremoTraveNodoV(const std::string& base, int glob, int piano, int nodo)
{
    checkdata::ImpostaNomeFileTmp(base);
    auto c = std::make_unique<checkdata::TCampata>();
    const int64_t n = checkdata::TCampata::FileSize();
    for (int64_t k = 0; k < n; ++k) {
        c->FileRead(k);
        bool ha = false;
        for (int i = 1; i <= c->Aste.Conta(); ++i)
            ha = ha || c->Aste.Id[static_cast<std::size_t>(i)].Glob == glob;
        if (!ha)
            continue;
        const auto tab = LeggiFerriFacceCampata(*c);
        if (tab.empty() || tab.front().empty() || tab.back().empty())
            break;
        const auto& f = c->PNi == piano && c->Ni == nodo ? tab.front().front() : tab.back().back();
        return {f.NumSup, f.DiamSup, f.NumInf, f.DiamInf};
    }
    ADD_FAILURE() << "trave " << glob << " senza armature registrate";
    return {};
}

// Largest longitudinal bar (mm), stirrup diameter and the fewest bars of a
// face at the head of the column record holding member `glob`.
struct TBarreColonnaV {
    int first = 0, second = 0, third = 0;
};
TBarreColonnaV BarreColonnaV(const std::string& base, int glob)
{
    checkdata::ImpostaNomeFileTmp(base);
    auto c = std::make_unique<checkdata::TColonna>();
    const int64_t n = checkdata::TColonna::FileSize();
    for (int64_t k = 0; k < n; ++k) {
        c->FileRead(k);
        for (int i = 1; i <= c->Aste.Conta(); ++i) {
            if (c->Aste.Id[static_cast<std::size_t>(i)].Glob != glob)
                continue;
            const auto pf = c->Mat_CA.PreFle(0);
            int d = 0;
            for (std::size_t j = 0; j < 3; ++j) {
                const auto f = TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * j);
                d = std::max({d, int(f.DiamA1), int(f.DiamCont), int(f.DiamLaterali)});
            }
            const auto st =
                checkdata::TStaffature::Leggi(c->Mat_CA.Taglio(0).data() + checkdata::TColonnaTaglioSLU::Staffe);
            const auto testa = TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * 2);
            const int faccia = 2 + std::min<int>(testa.NumFerriCD / 2, testa.NumFerriContInf);
            return {d, st.Dia, faccia};
        }
    }
    ADD_FAILURE() << "colonna " << glob << " senza record";
    return {};
}

// The seismic combination of the ultimate table in which the column above
// node `n` is least compressed at the node: each combination's own diagram
// (both senses of its seismic action), not the envelope's bookkeeping.
int CombinazioneNMinSopraV(esempio_test::TEsempioCalcolato& e, const checkdata::TNodoStru& n)
{
    const auto& sef = *e.Calcolo.GetPSefInput();
    int elem = 0, staz = 0;
    for (int k = 1; k <= sef.NumAste; ++k) {
        const auto& a = sef.Aste[static_cast<std::size_t>(k)];
        if (a.AstaModello == n.NumPilSup && (a.NodoI == n.IndSef || a.NodoJ == n.IndSef)) {
            elem = k;
            staz = a.NodoI == n.IndSef ? 0 : std::min<int>(a.Suddivisioni, 19);
            break;
        }
    }
    if (elem == 0)
        return 0;
    corlin::TVetDatiInviluppo definizioni;
    e.Modello.DatiGenModello.getDatiInviluppi(definizioni);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(definizioni, &e.Calcolo);
    int migliore = 0;
    double nMin = std::numeric_limits<double>::max();
    for (int j = 1; j <= inv.getDatiInviluppi(corlin::TV_SLV); ++j) {
        if (!inv.CombSismica(corlin::TV_SLV, j))
            continue;
        corlin::TDatiInviluppo def;
        inv.getDatiInviluppoCombSingola(corlin::TV_SLV, j, def);
        const auto d = inv.GetDiagAstaUtente(elem, corlin::TV_SLV, def, corlin::IE_StrutturaCA, nullptr, 1.0);
        // Tension positive: the least compression is the largest value.
        const double c = -d.Max.Valori[static_cast<std::size_t>(staz)][3];
        if (c < nMin - 1e-6)
            nMin = c, migliore = j;
    }
    return migliore;
}

// The ties of the column of member `glob`.
checkdata::TStaffature StaffeColonnaV(const std::string& base, int glob)
{
    checkdata::ImpostaNomeFileTmp(base);
    auto c = std::make_unique<checkdata::TColonna>();
    for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
        c->FileRead(k);
        for (int i = 1; i <= c->Aste.Conta(); ++i)
            if (c->Aste.Id[static_cast<std::size_t>(i)].Glob == glob)
                return checkdata::TStaffature::Leggi(c->Mat_CA.Taglio(0).data() +
                                                     checkdata::TColonnaTaglioSLU::Staffe);
    }
    ADD_FAILURE() << "colonna " << glob << " senza record";
    return {};
}

// The least end moments the column check left for the column record
// holding member `glob` (`massimi`: the largest its record keeps).
TMomRes_EstremiPil MinimiColonnaV(const std::string& base, int glob, bool massimi)
{
    checkdata::ImpostaNomeFileTmp(base);
    auto c = std::make_unique<checkdata::TColonna>();
    const int64_t n = checkdata::TColonna::FileSize();
    for (int64_t k = 0; k < n; ++k) {
        c->FileRead(k);
        bool ha = false;
        for (int i = 1; i <= c->Aste.Conta(); ++i)
            ha = ha || c->Aste.Id[static_cast<std::size_t>(i)].Glob == glob;
        if (!ha)
            continue;
        const auto pf = c->Mat_CA.PreFle(0);
        if (massimi) {
            float v[8];
            for (std::size_t i = 0; i < 8; ++i)
                v[i] = pf.Get<float>(checkdata::TColonnaPreFleSLU::MomResEstr + 4 * i);
            return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
        }
        // Kept under the column's first member.
        const auto m = MomentiMinimiPilastro(c->Aste.Id[1].Glob, pf);
        if (!m) {
            ADD_FAILURE() << "colonna " << glob << " senza momenti minimi";
        }
        return m.value_or(TMomRes_EstremiPil{});
    }
    ADD_FAILURE() << "colonna " << glob << " senza record";
    return {};
}

// The shear of the column above node `n` that opposes the joint shear, by
// hand from the solver's diagrams: per seismic combination of SLV the
// gravity part S of the column's shear along X and along Y at the node and
// its seismic terms, one per seismic condition, each in either sense (the
// example's columns stand square to the axes: which local shear is which,
// by the rotation); the least |Σ ±t| over every choice of senses less |S|,
// none when negative; the least over the combinations, with the gravity
// part and the terms of the combination that gives it.
struct TManoTaglioColonna {
    double Vc = std::numeric_limits<double>::infinity();
    double S = 0;
    std::vector<double> Termini;
};
std::pair<TManoTaglioColonna, TManoTaglioColonna> ManoTaglioColonnaV(esempio_test::TEsempioCalcolato& e,
                                                                     const checkdata::TNodoStru& n)
{
    const auto& sef = *e.Calcolo.GetPSefInput();
    int el = 0, staz = 0;
    for (int k = 1; k <= sef.NumAste && el == 0; ++k) {
        const auto& a = sef.Aste[static_cast<std::size_t>(k)];
        if (a.AstaModello == n.NumPilSup && (a.NodoI == n.IndSef || a.NodoJ == n.IndSef)) {
            el = k;
            staz = a.NodoI == n.IndSef ? 0 : std::min<int>(a.Suddivisioni, 19);
        }
    }
    if (el == 0) {
        ADD_FAILURE() << "pilastro " << n.NumPilSup;
        return {};
    }
    corlin::TVetDatiInviluppo defs;
    e.Modello.DatiGenModello.getDatiInviluppi(defs);
    const auto& def = defs[corlin::TV_SLV];
    const auto R = corlin::GetMatRotAsta(sef, el);
    const int compX = std::fabs(R[1][0]) > 0.5 ? 8 : 6, compY = compX == 8 ? 6 : 8;
    const auto minimoSensi = [](const std::vector<double>& t) {
        double m = std::numeric_limits<double>::infinity();
        for (unsigned k = 0; k < (1u << t.size()); ++k) {
            double v = 0;
            for (std::size_t i = 0; i < t.size(); ++i)
                v += ((k >> i) & 1u) ? t[i] : -t[i];
            m = std::min(m, std::fabs(v));
        }
        return t.empty() ? 0.0 : m;
    };
    TManoTaglioColonna vx, vy;
    for (int j = 0; j < def.NumComb; ++j) {
        bool sismica = false;
        double sx = 0, sy = 0;
        std::vector<double> tx, ty;
        for (std::size_t r = 1; r < def.PosAzioni.size() && r < static_cast<std::size_t>(corlin::MaxAzioniSef); ++r) {
            const int c = def.PosAzioni[r];
            const double k = def.C(corlin::IE_StrutturaCA, static_cast<int>(r), j);
            if (c < 1 || k == 0)
                continue;
            const auto t = sef.Azioni[static_cast<std::size_t>(c)].Tipo;
            const auto d = e.Calcolo.GetDiagAsta(el, c, corlin::TV_SLV, 0, nullptr, 1.0)[static_cast<std::size_t>(staz)];
            const double x = k * d[static_cast<std::size_t>(compX)], y = k * d[static_cast<std::size_t>(compY)];
            if (t >= 4 && t <= 8) {
                sismica = true;
                tx.push_back(std::fabs(x));
                ty.push_back(std::fabs(y));
            } else {
                sx += x;
                sy += y;
            }
        }
        if (!sismica)
            continue;
        for (auto [v, s, t] : {std::tuple{&vx, sx, &tx}, std::tuple{&vy, sy, &ty}}) {
            const double sollievo = std::max(0.0, minimoSensi(*t) - std::fabs(s));
            if (sollievo < v->Vc)
                *v = {sollievo, s, *t};
        }
    }
    return {vx, vy};
}

// The mean of the axis heights of the columns above and below node `n`,
// node to node from the solver's coordinates.
double AltezzaMediaColonneV(esempio_test::TEsempioCalcolato& e, const checkdata::TNodoStru& n)
{
    const auto& sef = *e.Calcolo.GetPSefInput();
    auto altezza = [&](int asta) {
        double h = 0;
        for (int k = 1; k <= sef.NumAste; ++k) {
            const auto& a = sef.Aste[static_cast<std::size_t>(k)];
            if (a.AstaModello != asta)
                continue;
            const auto& i = sef.Nodi[static_cast<std::size_t>(a.NodoI)];
            const auto& j = sef.Nodi[static_cast<std::size_t>(a.NodoJ)];
            h += std::sqrt((j.X - i.X) * (j.X - i.X) + (j.Y - i.Y) * (j.Y - i.Y) + (j.Z - i.Z) * (j.Z - i.Z));
        }
        return h;
    };
    return (altezza(n.NumPilSup) + altezza(n.NumPilInf)) / 2;
}

} // namespace

// A beam face laid in layers against the same face in one layer
// (riferimenti/nodi_strati.py): 8 D16 on top of a 30 x 50 beam, first
// layer 4 cm in, lie 7 + 1 across the web, their centroid 0.45 cm past the
// first layer; the face's yield force MR / (0.9 d) and the joint shear of
// the new building's rule grow by the shorter lever, the bottom face's
// stays. The existing building's rule takes a hogging moment on the top
// face's depth, a sagging one on the bottom face's.
TEST(NodiVerifica, FacciaAStratiControUnoStrato)
{
    TDatiCampataCA g;
    g.B = 30, g.H = 50, g.Copriferro = 4;
    const double dSup = g.H - DistanzaBarreFacciaCampataCA(g, 8, 16, false);
    EXPECT_NEAR(dSup, 45.55, 1e-5);
    EXPECT_DOUBLE_EQ(DistanzaBarreFacciaCampataCA(g, 7, 16, false), 4.0); // seven fit in one layer
    const TTraveNodoNuovo unoStrato{true, 30, 50, 4, 0.6e6, 1.0e6, 0};
    TTraveNodoNuovo aStrati = unoStrato;
    aStrati.dSup = dSup;
    struct TCaso {
        const char* nome;
        const TTraveNodoNuovo* t;
        double tInf, tSup, vjbd;
    };
    const TCaso casi[] = {
        {"uno strato", &unoStrato, 14492.754, 24154.589, 42512.077},
        {"a strati", &aStrati, 14492.754, 24393.219, 42774.570},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_NEAR(c.t->TInf(), c.tInf, 1e-3);
        EXPECT_NEAR(c.t->TSup(), c.tSup, 1e-3);
        const TDirezioneNodoNuovo d{*c.t, *c.t};
        EXPECT_NEAR(TaglioNodoVjbd(d, 1.1, 0.0), c.vjbd, 1e-3);
    }
    // The existing building's forces of the end moments.
    TTraveNodo e;
    e.d = 46, e.AsNeg = e.AsPos = 100, e.fy = 4500, e.Altezza = 50;
    struct TCasoEs {
        const char* nome;
        double dNeg, fNeg, fPos;
    };
    const TCasoEs casiEs[] = {
        {"uno strato", 0.0, -19323.671, 12077.295},
        {"a strati", dSup, -19514.575, 12077.295},
    };
    for (const auto& c : casiEs) {
        SCOPED_TRACE(c.nome);
        TTraveNodo neg = e, pos = e;
        neg.dNeg = pos.dNeg = c.dNeg;
        neg.M = -0.8e6, pos.M = 0.5e6;
        const auto f = ForzeArmatureTraviDaMomenti({neg, pos}, false);
        EXPECT_NEAR(f[0], c.fNeg, 1e-3);
        EXPECT_NEAR(f[1], c.fPos, 1e-3);
    }
}

// The shear of the column above that relieves a new joint in one seismic
// combination (riferimenti/nodi_nuovi_taglio_colonna.py): each seismic
// term in either sense, the least |Σ ±t| less the gravity part, below zero
// when that is the larger (it then adds to the joint shear). The summed
// magnitudes credited 4000, 8700 and 2100 in the first three cases.
TEST(NodiVerifica, TaglioColonnaNuovoMinimoDeiSensi)
{
    struct TCaso {
        const char* nome;
        double s;
        std::vector<double> termini;
        double vc;
    };
    const TCaso casi[] = {
        {"torsione e 0.3 del sisma ortogonale contro", -500, {3000, 900, 600}, 1000},
        {"torsione contro il nodo", -1500, {6000, 1800, 2400}, 300},
        {"torsione oltre il sisma", 0, {1000, 1100}, 100},
        {"gravitazionale maggiore", 2000, {1500, 300}, -800},
        {"un solo termine", -400, {2500}, 2100},
        {"nessun termine sismico", 100, {}, -100},
        {"oltre sedici termini", 0, std::vector<double>(17, 1.0), 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_NEAR(TaglioColonnaCombinazioneNodoNuovo(c.s, c.termini), c.vc, 1e-9);
        // The sense of the gravity part does not matter: the beams yield
        // either way.
        EXPECT_NEAR(TaglioColonnaCombinazioneNodoNuovo(-c.s, c.termini), c.vc, 1e-9);
    }
}

// The joint shear with the column's relief (riferimenti/
// nodi_nuovi_taglio_colonna.py): 40 x 40 column (cover 4), beams 30 x 50
// (cover 4) of resisting moments 1.0e6 sagging and 1.8e6 hogging along X,
// the table's beams along Y, C25/30, NTC 2018 class B. The relief is the
// least over the senses and no more than the beams' ΣMR over the mean
// storey height, sense by sense. The summed magnitudes without the bound
// passed the first and third (1.06, 1.03); the bound of one sense taken
// with the other sense's bars would fail the last at 83 024.155 (0.84).
TEST(NodiVerifica, TaglioColonnaNuovoMenoFavorevole)
{
    const TTraveNodoNuovo T{true, 30, 50, 4, 0.6e6, 1.0e6, 0};
    const TTraveNodoNuovo forte{true, 30, 50, 4, 1.0e6, 1.8e6, 0};
    const TTraveNodoNuovo asimA{true, 30, 50, 4, 0.2e6, 1.8e6, 0};
    const TTraveNodoNuovo asimB{true, 30, 50, 4, 1.4e6, 0.4e6, 0};
    const TTraveNodoNuovo nessuna{};
    struct TCaso {
        const char* nome;
        TDirezioneNodoNuovo x;
        double s;
        std::vector<double> termini;
        double hm, n;
        double vc, vjbd, rapporto;
    };
    const TCaso casi[] = {
        {"torsione contro il nodo", {forte, forte}, -1500, {6000, 1800, 2400}, 300, 60000, 300, 74096.135, 0.94},
        {"un solo termine sismico", {forte, forte}, -1500, {10200}, 300, 60000, 8700, 65696.135, 1.06},
        {"taglio oltre le travi snervate", {forte, forte}, 0, {12000}, 350, 70000, 12000, 66396.135, 0.96},
        {"senza altezze", {forte, forte}, 0, {12000}, 0, 70000, 12000, 62396.135, 1.03},
        {"esterno", {forte, nessuna}, 0, {8000}, 300, 60000, 8000, 41826.087, 1.17},
        {"sensi diversi", {asimA, asimB}, 0, {12000}, 300, 60000, 12000, 74357.488, 0.94},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TNodoNuovoIn in;
        in.Norma = vantor::TNormativa::DM2018, in.Classe = 2;
        in.Lx = in.Ly = 40, in.CopPil = 4;
        in.fck = 250, in.fcd = 0.85 * 250 / 1.5, in.fywd = 4500 / 1.15;
        in.NMaxCompr = c.n, in.NMinCompr = 40000;
        in.DiamIniziale = 8, in.DiamMax = 12, in.PassoIniziale = 100, in.PassoMin = 50, in.PassoStep = 10;
        in.X = c.x, in.Y = {T, T};
        in.VcX = TaglioColonnaCombinazioneNodoNuovo(c.s, c.termini);
        in.AltezzaColonne = c.hm;
        EXPECT_NEAR(in.VcX, c.vc, 1e-9);
        const auto o = VerificaNodoNuovo(in);
        EXPECT_NEAR(o.X.Vjbd, c.vjbd, 1e-3);
        EXPECT_DOUBLE_EQ(o.X.RapportoC, c.rapporto);
        // The beams along Y keep their strut: the outcome is X's.
        EXPECT_GE(o.Y.RapportoC, 1.0);
        EXPECT_EQ(o.CodiceC, c.rapporto < 1 ? ErroreNodoCompressione : ErroreNodoNessuno);
        EXPECT_NEAR(TaglioNodoVjbd(c.x, 1.1, c.vc, c.hm), c.vjbd, 1e-3);
    }
}

// The gravity shear of the column above outweighs the seismic one (S 3000,
// one seismic term 1000): in one sway sense the net shear acts with the
// beams' bar forces and (7.4.6), (7.4.7) with VC signed add it, 2000,
// whatever the sign of S (riferimenti/nodi_taglio_colonna_verso.py, the
// joint's free body sense by sense). Beams 30 x 50 (cover 4), the table's
// beams along Y, 40 x 40 column (cover 4), C25/30, NTC 2018 class B, mean
// storey height 300 (the yielded beams' bound is on the relief only). The
// relief taken as 0 passed both: 74 396.135, 1.01 and 47 826.087, 1.02.
TEST(NodiVerifica, TaglioColonnaConcordeConLeBarre)
{
    const TTraveNodoNuovo T{true, 30, 50, 4, 0.6e6, 1.0e6, 0};
    const TTraveNodoNuovo forte{true, 30, 50, 4, 1.0e6, 1.8e6, 0};
    const TTraveNodoNuovo simmetrica{true, 30, 50, 4, 1.8e6, 1.8e6, 0};
    const TTraveNodoNuovo nessuna{};
    struct TCaso {
        const char* nome;
        TDirezioneNodoNuovo x;
        double n, vjbd, rapporto;
        double senzaSollievo; // the bars' force alone: what the relief taken as 0 gave
    } casi[] = {
        {"interno", {forte, forte}, 50000, 76396.135, 0.99, 74396.135},
        {"esterno", {simmetrica, nessuna}, 60000, 49826.087, 0.98, 47826.087},
    };
    for (const auto& c : casi)
        for (double s : {-3000.0, 3000.0}) {
            SCOPED_TRACE(std::string(c.nome) + (s < 0 ? " S negativo" : " S positivo"));
            TNodoNuovoIn in;
            in.Norma = vantor::TNormativa::DM2018, in.Classe = 2;
            in.Lx = in.Ly = 40, in.CopPil = 4;
            in.fck = 250, in.fcd = 0.85 * 250 / 1.5, in.fywd = 4500 / 1.15;
            in.NMaxCompr = c.n, in.NMinCompr = 40000;
            in.DiamIniziale = 8, in.DiamMax = 12, in.PassoIniziale = 100, in.PassoMin = 50, in.PassoStep = 10;
            in.X = c.x, in.Y = {T, T};
            in.VcX = TaglioColonnaCombinazioneNodoNuovo(s, {1000});
            in.AltezzaColonne = 300;
            EXPECT_NEAR(in.VcX, -2000, 1e-9);
            const auto o = VerificaNodoNuovo(in);
            EXPECT_NEAR(o.X.Vjbd, c.vjbd, 1e-3);
            EXPECT_DOUBLE_EQ(o.X.RapportoC, c.rapporto);
            EXPECT_GE(o.Y.RapportoC, 1.0);
            EXPECT_EQ(o.CodiceC, ErroreNodoCompressione);
            // Without the storey heights, the same.
            EXPECT_NEAR(TaglioNodoVjbd(c.x, 1.1, in.VcX, 0), c.vjbd, 1e-3);
            EXPECT_NEAR(TaglioNodoVjbd(c.x, 1.1, 0, 300), c.senzaSollievo, 1e-3);
        }
}

// The joint rules against riferimenti/nodi_verifica.py: a 40 x 40 column
// (cover 4) between beams 30 x 50 (cover to the bars 4, end moments
// 0.6e6 / 1.0e6 daN cm unless the case says otherwise), C25/30, B450C
// stirrups designed from 8/100 with the column's 2 legs (more where the
// case lets the column's bars hold them) within 12 mm and 50 mm, NTC 2018
// class B.
// η follows the joint's place in the frame direction by direction (0.54
// interior, 0.432 exterior), whatever the confinement flag; the column
// shear lowers Vjbd, not the ties; an exterior joint's ties take its beam's
// bottom bars.
TEST(NodiVerifica, TabellaNodiAMano)
{
    const TTraveNodoNuovo T{true, 30, 50, 4, 0.6e6, 1.0e6, 0};
    const TTraveNodoNuovo forte{true, 30, 50, 4, 1.5e6, 2.5e6, 0};
    const TTraveNodoNuovo bassa{true, 30, 40, 4, 0.67e6, 1.1e6, 0};
    const TTraveNodoNuovo nessuna{};
    struct TCaso {
        const char* nome;
        std::function<void(TNodoNuovoIn&)> modifica;
        double vx, vy, rcx, rcy, ashx, ashy;
        int fi;
        double passo, sigNt, sigNc;
        uint8_t codT, codC;
        double etaX, etaY, eta;
        int bx = 2, by = 2; // the legs designed along X and Y
    };
    const TCaso casi[] = {
        {"interno confinato", [](TNodoNuovoIn& i) { i.Confinato = true; },
         42512.077, 42512.077, 1.64, 1.64, 9.33043, 9.33043, 10, 70, 1.01, 1.64, 0, 0, 0.54, 0.54, 0.54},
        {"esterno in X", [&](TNodoNuovoIn& i) { i.X.B = nessuna; },
         26570.048, 42512.077, 1.83, 1.64, 3.49891, 9.33043, 10, 70, 1.01, 1.64, 0, 0, 0.432, 0.54, 0.54},
        {"copertura", [&](TNodoNuovoIn& i) { i.NMaxCompr = i.NMinCompr = 0; i.Y.B = nessuna; },
         42512.077, 26570.048, 2.30, 2.95, 10.86420, 4.07407, 10, 60, 1.01, 2.30, 0, 0, 0.54, 0.432, 0.54},
        {"senza travi in Y", [&](TNodoNuovoIn& i) { i.Y = {}; },
         42512.077, 0, 1.64, RapportoNodoNuovoSenzaDomanda, 9.33043, 0, 10, 70, 1.01, 1.64, 0, 0, 0.54, 0, 0.54},
        {"classe A", [](TNodoNuovoIn& i) { i.Classe = 1; i.Confinato = true; },
         46376.812, 46376.812, 1.51, 1.51, 10.17865, 10.17865, 10, 60, 1.08, 1.51, 0, 0, 0.54, 0.54, 0.54},
        {"schiacciato",
         [&](TNodoNuovoIn& i) { i.NMaxCompr = 0.5 * 1600 * 0.85 * 250 / 1.5; i.X.B = nessuna; },
         26570.048, 42512.077, 0, 0.63, 3.49891, 9.33043, 10, 70, 1.01, 0, 0, ErroreNodoAssiale, 0.432, 0.54,
         0.432},
        {"compressione diagonale", [&](TNodoNuovoIn& i) { i.X = {forte, forte}; i.Y = {forte, forte}; },
         106280.193, 106280.193, 0.66, 0.66, 23.32607, 23.32607, 12, 50, 0.78, 0.66, ErroreNodoStaffe,
         ErroreNodoCompressione, 0.54, 0.54, 0.54},
        {"staffe oltre il massimo",
         [&](TNodoNuovoIn& i) { i.Confinato = true; i.NMinCompr = 0; i.X = {bassa, bassa}; i.Y = {bassa, bassa}; },
         60092.593, 60092.593, 1.16, 1.16, 15.35700, 15.35700, 12, 50, 0.88, 1.16, ErroreNodoStaffe, 0, 0.54, 0.54,
         0.54},
        {"taglio del pilastro", [](TNodoNuovoIn& i) { i.VcX = 8000; i.VcY = 5000; },
         34512.077, 37512.077, 2.03, 1.86, 9.33043, 9.33043, 10, 70, 1.01, 1.86, 0, 0, 0.54, 0.54, 0.54},
        {"angolo", [&](TNodoNuovoIn& i) { i.X.B = nessuna; i.Y.B = nessuna; },
         26570.048, 26570.048, 1.83, 1.83, 3.49891, 3.49891, 8, 100, 1.15, 1.83, 0, 0, 0.432, 0.432, 0.432},
        {"esterno in X confinato", [&](TNodoNuovoIn& i) { i.Confinato = true; i.X.B = nessuna; },
         26570.048, 42512.077, 1.83, 1.64, 3.49891, 9.33043, 10, 70, 1.01, 1.64, 0, 0, 0.432, 0.54, 0.54},
        // The column's bars hold 4 legs each way: 10/60 with 4 legs where the
        // column's 2 needed more than 12/50; with 3 legs and 10 mm at most
        // nothing fits (the most within the limits: 10/50, 3 legs).
        {"bracci in più",
         [&](TNodoNuovoIn& i) {
             i.Confinato = true, i.NMinCompr = 0, i.X = {bassa, bassa}, i.Y = {bassa, bassa};
             i.BracciMaxX = i.BracciMaxY = 4;
         },
         60092.593, 60092.593, 1.16, 1.16, 15.35700, 15.35700, 10, 60, 1.02, 1.16, 0, 0, 0.54, 0.54, 0.54, 4, 4},
        {"bracci insufficienti",
         [&](TNodoNuovoIn& i) {
             i.Confinato = true, i.NMinCompr = 0, i.X = {bassa, bassa}, i.Y = {bassa, bassa};
             i.BracciMaxX = i.BracciMaxY = 3, i.DiamMax = 10;
         },
         60092.593, 60092.593, 1.16, 1.16, 15.35700, 15.35700, 10, 50, 0.92, 1.16, ErroreNodoStaffe, 0, 0.54, 0.54,
         0.54, 3, 3},
        // 2 cm least spacing in the preferences: the layers keep a clear gap
        // of max(Ø, 20 mm) (EN 1992-1-1 8.2(2)), 10 mm ones 30 mm apart.
        {"passo minimo di norma",
         [&](TNodoNuovoIn& i) {
             i.Confinato = true, i.NMinCompr = 0, i.X = {bassa, bassa}, i.Y = {bassa, bassa};
             i.PassoMin = 20;
         },
         60092.593, 60092.593, 1.16, 1.16, 15.35700, 15.35700, 10, 30, 1.02, 1.16, 0, 0, 0.54, 0.54, 0.54},
        // Legs only where a direction needs them.
        {"bracci in una direzione",
         [&](TNodoNuovoIn& i) {
             i.X = {forte, forte};
             i.BracciMaxX = i.BracciMaxY = 5, i.DiamMax = 10;
         },
         106280.193, 42512.077, 0.66, 1.64, 23.32607, 9.33043, 10, 70, 1.01, 0.66, 0, ErroreNodoCompressione, 0.54,
         0.54, 0.54, 5, 2},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TNodoNuovoIn in;
        in.Norma = vantor::TNormativa::DM2018, in.Classe = 2;
        in.Lx = in.Ly = 40, in.CopPil = 4;
        in.fck = 250, in.fcd = 0.85 * 250 / 1.5, in.fywd = 4500 / 1.15;
        in.NMaxCompr = 60000, in.NMinCompr = 40000;
        in.DiamIniziale = 8, in.DiamMax = 12, in.PassoIniziale = 100, in.PassoMin = 50, in.PassoStep = 10;
        in.X = {T, T}, in.Y = {T, T};
        c.modifica(in);
        const auto o = VerificaNodoNuovo(in);
        EXPECT_NEAR(o.X.Vjbd, c.vx, 0.01);
        EXPECT_NEAR(o.Y.Vjbd, c.vy, 0.01);
        EXPECT_DOUBLE_EQ(o.X.RapportoC, c.rcx);
        EXPECT_DOUBLE_EQ(o.Y.RapportoC, c.rcy);
        EXPECT_NEAR(o.X.AshRichiesta, c.ashx, 1e-4);
        EXPECT_NEAR(o.Y.AshRichiesta, c.ashy, 1e-4);
        EXPECT_EQ(o.Diametro, c.fi);
        EXPECT_DOUBLE_EQ(o.Passo, c.passo);
        EXPECT_DOUBLE_EQ(o.SigNt, c.sigNt);
        EXPECT_DOUBLE_EQ(o.SigNc, c.sigNc);
        EXPECT_EQ(o.CodiceT, c.codT);
        EXPECT_EQ(o.CodiceC, c.codC);
        EXPECT_EQ(o.Verificata(), c.codT == 0 && c.codC == 0);
        EXPECT_NEAR(o.X.Eta, c.etaX, 1e-12);
        EXPECT_NEAR(o.Y.Eta, c.etaY, 1e-12);
        EXPECT_NEAR(o.Eta, c.eta, 1e-12);
        EXPECT_EQ(o.BracciX, c.bx);
        EXPECT_EQ(o.BracciY, c.by);
    }
    // Why the stirrups of the joint cannot be fitted: the largest within the
    // limits and the steel they give against the steel asked.
    {
        TNodoNuovoIn in;
        in.Norma = vantor::TNormativa::DM2018, in.Classe = 2, in.Confinato = true;
        in.Lx = in.Ly = 40, in.CopPil = 4;
        in.fck = 250, in.fcd = 0.85 * 250 / 1.5, in.fywd = 4500 / 1.15;
        in.NMaxCompr = 60000, in.NMinCompr = 0;
        in.DiamIniziale = 8, in.DiamMax = 10, in.PassoIniziale = 100, in.PassoMin = 50, in.PassoStep = 10;
        in.X = {bassa, bassa}, in.Y = {bassa, bassa};
        in.BracciMaxX = in.BracciMaxY = 3;
        const auto o = VerificaNodoNuovo(in);
        checkdata::TStaffeNodoProgettate sp;
        sp.BracciX = o.BracciX, sp.BracciY = o.BracciY;
        sp.AshRichiestaX = o.X.AshRichiesta, sp.AshRichiestaY = o.Y.AshRichiesta;
        sp.AshFornitaX = o.X.AshFornita, sp.AshFornitaY = o.Y.AshFornita;
        EXPECT_EQ(MotivoStaffeNodo(sp, o.Diametro, o.Passo),
                  "staffe del nodo non progettabili entro i limiti: Ø10 (diametro massimo delle preferenze) al passo "
                  "di 50 mm (il minimo), con 3 bracci in X e 3 in Y (quanti le barre del pilastro ne trattengono su "
                  "ogni faccia), danno Ash = 14.14 cm² contro 15.36 cm² richiesti in direzione X; 14.14 cm² contro "
                  "15.36 cm² richiesti in direzione Y.");
    }
    // D.M. 2008 in class B: only the least stirrups of an unconfined joint,
    // nst Ast/(i bj) ≥ 0.05 fck/fyk: 8/90 (R1 0.002793 against 0.002778); a
    // confined joint keeps the column's stirrups.
    TNodoNuovoIn dm;
    dm.Norma = vantor::TNormativa::DM2008, dm.Classe = 2, dm.Lx = dm.Ly = 40, dm.CopPil = 4;
    dm.fck = 250, dm.fcd = 0.85 * 250 / 1.5, dm.fywd = 4500 / 1.15;
    dm.DiamIniziale = 8, dm.DiamMax = 12, dm.PassoIniziale = 100, dm.PassoMin = 50, dm.PassoStep = 10;
    dm.X = {T, T}, dm.Y = {T, T};
    const auto o5 = VerificaNodoNuovo(dm);
    EXPECT_EQ(o5.Diametro, 8);
    EXPECT_DOUBLE_EQ(o5.Passo, 90);
    EXPECT_NEAR(o5.Rap1, 0.002793, 1e-6);
    EXPECT_NEAR(o5.Rap2, 0.002778, 1e-6);
    EXPECT_EQ(o5.X.Vjbd, 0.0);
    EXPECT_TRUE(o5.Verificata());
    dm.Confinato = true;
    const auto o5c = VerificaNodoNuovo(dm);
    EXPECT_EQ(o5c.Diametro, 8);
    EXPECT_DOUBLE_EQ(o5c.Passo, 100);
    EXPECT_TRUE(o5c.Verificata());
    // Data that cannot make a joint are refused in Italian: a column without
    // a side, a moment that is not a number.
    dm.X.A.MRsup = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(VerificaNodoNuovo(dm), vantor::EMovra);
    dm.X.A.MRsup = 1.0e6;
    dm.VcY = std::numeric_limits<double>::infinity();
    EXPECT_THROW(VerificaNodoNuovo(dm), vantor::EMovra);
    dm.VcY = 0;
    dm.Lx = 0;
    EXPECT_THROW(VerificaNodoNuovo(dm), vantor::EMovra);
}

// ΣMc,Rd/(γRd ΣMb,Rd) per direction and sway sense (γRd 1.1, D.M. 2008 class B):
// X 3.8e6/(1.1·3.2e6) = 1.08 and 3.8e6/(1.1·2.6e6) = 1.33; Y with one beam
// 1.9e6/(1.1·2.5e6) = 0.69 fails.
TEST(NodiVerifica, GerarchiaAMano)
{
    TGerarchiaNodoDirIn x, y;
    x.McInf = 2.0e6, x.McSup = -1.8e6;
    x.Travi.A = {true, 30, 50, 4, 1.0e6, 2.0e6, 0};
    x.Travi.B = {true, 30, 50, 4, 1.2e6, 1.6e6, 0};
    y.McInf = 1.0e6, y.McSup = 0.9e6;
    y.Travi.A = {true, 30, 50, 4, 1.5e6, 2.5e6, 0};
    const auto o = VerificaGerarchiaNodo(1.1, x, y);
    EXPECT_DOUBLE_EQ(o.X.SommaMc, 3.8e6);
    EXPECT_DOUBLE_EQ(o.X.Rapporto1, 1.08);
    EXPECT_DOUBLE_EQ(o.X.Rapporto2, 1.33);
    EXPECT_DOUBLE_EQ(o.Y.Rapporto1, 0.69);
    EXPECT_DOUBLE_EQ(o.Y.Rapporto2, 1.15);
    EXPECT_FALSE(o.Verificata);
    // Without the failing direction the node passes; a direction without
    // beams is not checked.
    const auto o2 = VerificaGerarchiaNodo(1.1, x, TGerarchiaNodoDirIn{});
    EXPECT_TRUE(o2.Verificata);
    EXPECT_FALSE(o2.Y.Eseguita);
    // γRd of ΣMc,Rd ≥ γRd ΣMb,Rd (riferimenti/gerarchia_progetto.py): NTC 2018
    // §7.4.4.2.1 and Tab. 7.2.I 1.30 in CD"A" and CD"B" alike; D.M. 2008
    // §7.4.4.2.1 1.30 (A) and 1.10 (B); EN 1998-1 (4.29) 1.3. The joint's
    // (NTC 2018 Tab. 7.2.I): 1.2 (A), 1.1 (B).
    // The steel node's hierarchy keeps 1.3 (A) and 1.1 (B) outside the
    // Eurocodes.
    const struct {
        int norma, classe;
        double ger, nodo, acciaio;
    } g[] = {{6, 1, 1.3, 1.2, 1.3}, {6, 2, 1.3, 1.1, 1.1}, {5, 1, 1.3, 1.2, 1.3}, {5, 2, 1.1, 1.2, 1.1},
             {3, 1, 1.3, 1.2, 1.3}, {3, 2, 1.3, 1.2, 1.3}, {6, 4, 1.3, 1.0, 1.1}};
    for (const auto& c : g) {
        EXPECT_DOUBLE_EQ(GammaRdGerarchiaNodo(static_cast<vantor::TNormativa>(c.norma), c.classe), c.ger) << c.norma << " " << c.classe;
        EXPECT_DOUBLE_EQ(GammaRdGerarchiaNodoAcciaio(static_cast<vantor::TNormativa>(c.norma), c.classe), c.acciaio) << c.norma << " " << c.classe;
        EXPECT_DOUBLE_EQ(GammaRdNodo(static_cast<vantor::TNormativa>(c.norma), c.classe), c.nodo) << c.norma << " " << c.classe;
    }
}

// The interior joint of storey 1, fixed line 5 of the framed example (50 x 50
// column, four beams 30 x 50: not confined, the beams cover 3/5 of each face
// where 3/4 are needed) and its hierarchy of strengths, by
// hand in riferimenti/nodi_verifica.py from the resisting moments the span
// and column records hold.
TEST(NodiVerifica, EsempioNodoInternoAMano)
{
    auto& t = EsempioNodiV();
    ASSERT_TRUE(t.E->Riuscito);
    const auto nodi = LeggiNodiV(t.Uno.Base);
    ASSERT_GT(nodi.size(), 13u);
    const auto& n = nodi[13];
    ASSERT_EQ(+n.Piano, 1);
    ASSERT_EQ(+n.Nodo, 5);
    EXPECT_FALSE(n.Confinato);
    EXPECT_FLOAT_EQ(+n.xy_width, 50);
    EXPECT_FLOAT_EQ(+n.xy_height, 50);
    // The figures the hand check starts from: the end resisting moments of
    // the bars the beam lines lay (the run's second check of the spans),
    // within 0.06% of a strip integration of those bars (3Ø16 / 6Ø16 along
    // X, 6Ø14 / 6Ø14 along Y: 1 006 323.3 / 1 958 982.8, 1 523 285.6 both).
    // The beam lines read the response-curve forces between stations on the
    // line between them (before, as the larger station, 4Ø16 / 6Ø16 and
    // 6Ø14 / 7Ø14: 1.3277234e6 / 1.9651291e6, 1.5235801e6 / 1.7692600e6).
    const struct {
        const checkdata::TNodoStruQuad* q;
        float inf, sup;
    } travi[] = {{&n.TraQuad1, 1.0062976e6f, 1.9600895e6f}, {&n.TraQuad2, 1.523378e6f, 1.523378e6f},
                 {&n.TraQuad3, 1.0062976e6f, 1.9600895e6f}, {&n.TraQuad4, 1.523378e6f, 1.523378e6f}};
    const double strisce[2][2] = {{1006323.3, 1958982.8}, {1523285.6, 1523285.6}};
    int quadrante = 0;
    for (const auto& tr : travi) {
        float cop = 0;
        const auto mr = MomentiTraveNodoV(t.Uno.Base, tr.q->NumAstaGlob, n.Piano, n.Nodo, cop);
        EXPECT_NEAR(mr.first, tr.inf, 5.0);
        EXPECT_NEAR(mr.second, tr.sup, 5.0);
        const auto& h = strisce[quadrante++ % 2];
        EXPECT_NEAR(mr.first, h[0], 6e-4 * h[0]);
        EXPECT_NEAR(mr.second, h[1], 6e-4 * h[1]);
        EXPECT_FLOAT_EQ(cop, 3);
        EXPECT_FLOAT_EQ(tr.q->Larg, 30);
        EXPECT_FLOAT_EQ(tr.q->Alte, 50);
    }
    const auto barre = BarreColonnaV(t.Uno.Base, n.NumPilInf);
    // Column bars 14 mm, stirrups 8 mm, cover 3: hjc = 50 - 2 (3 + 0.8 + 0.7).
    EXPECT_EQ(barre.first, 14);
    EXPECT_EQ(barre.second, 8);
    // The column below holds each of the six bars of its faces with a leg
    // (the confinement of its foot asks for them), 8/110 at its head: the
    // joint's stirrups start from them.
    const auto st = StaffeColonnaV(t.Uno.Base, n.NumPilInf);
    EXPECT_EQ(+st.NumBracci, 6);
    EXPECT_EQ(+st.NumBracciY, 6);
    EXPECT_FLOAT_EQ(st.Passo(1), 110);
    const auto& b = n.Confinamento_Slu;
    EXPECT_NEAR(+b.N_X, 35740.27, 0.5);
    EXPECT_TRUE(b.Eseguita);
    // The shear of the column above that opposes the joint shear, read by
    // hand from the solver's diagrams (the node's directions are the
    // plan's axes).
    EXPECT_FLOAT_EQ(+n.roll, 0.0f);
    const auto vc = ManoTaglioColonnaV(*t.E, n);
    // The governing combinations hold one seismic term that is not zero
    // (0.3 of the sway along the direction; the torsions give this middle
    // column no shear) and no gravity part: the senses leave the summed
    // magnitude. The beams at yield bound it at ΣMR / Hm, Hm = 320 cm:
    // (1.9600895e6 + 1.0062976e6)/320 = 9269.96 along X, (1.523378e6 +
    // 1.523378e6)/320 = 9521.11 along Y, above it.
    EXPECT_NEAR(vc.first.S, 0.0, 0.01);
    EXPECT_NEAR(vc.second.S, 0.0, 0.01);
    for (const auto* v : {&vc.first, &vc.second}) {
        int nonNulli = 0;
        for (double x : v->Termini)
            nonNulli += x > 0.01;
        EXPECT_EQ(nonNulli, 1);
    }
    const double hm = AltezzaMediaColonneV(*t.E, n);
    EXPECT_NEAR(hm, 320.0, 1e-6);
    EXPECT_NEAR((1.9600895e6 + 1.0062976e6) / hm, 9269.96, 0.01);
    EXPECT_NEAR((1.523378e6 + 1.523378e6) / hm, 9521.11, 0.01);
    EXPECT_GT(9269.96, vc.first.Vc);
    EXPECT_GT(9521.11, vc.second.Vc);
    EXPECT_NEAR(vc.first.Vc, 3308.881, 0.01);
    EXPECT_NEAR(vc.second.Vc, 3327.837, 0.01);
    // Vjbd X = 1.1 (1.9600895e6 + 1.0062976e6)/(0.9·45) − 3308.881 =
    // 77259.66 daN, Y 1.1 (1.523378e6 + 1.523378e6)/(0.9·45) − 3327.837 =
    // 79423.56 daN; an interior joint both ways: η = 0.6 (1 - 25/250) =
    // 0.54, νd = 0.1009, hjc = 41: VRd = 141414 daN, ratios 1.83 and 1.78
    // (1.64 and 1.64 with the beams' bars laid for the response-curve forces
    // read as the larger station); the stirrups, from the bars' force whole,
    // need 18.93 and 19.44 cm². The column's faces hold 6 bars, each with a
    // leg: the joint's ties start from those 6 legs each way, and 8/50 give
    // 24.13 cm² (ratio 1.24). With the column's 2 legs the design stopped
    // at 12/50, 18.10 cm² (ratio 0.86, code 100).
    EXPECT_NEAR(+b.Cls.Rx, 77259.658, 1.0);
    EXPECT_NEAR(+b.Cls.Ry, 79423.561, 1.0);
    EXPECT_NEAR(+b.Cls.eta, 0.54, 1e-6);
    EXPECT_NEAR(+b.Cls.nid, 0.100914, 1e-5);
    EXPECT_FLOAT_EQ(+b.Cls.scx, 1.83f);
    EXPECT_FLOAT_EQ(+b.Cls.scy, 1.78f);
    EXPECT_FLOAT_EQ(+b.Cls.SigNc_X, 1.78f);
    EXPECT_EQ(+b.Cls.CodeSnc_X, 0);
    EXPECT_EQ(barre.third, 6);
    EXPECT_EQ(+b.Arm.fi, 8);
    EXPECT_FLOAT_EQ(+b.Arm.Inter, 50);
    EXPECT_FLOAT_EQ(+b.Arm.SigNt_X, 1.24f);
    EXPECT_EQ(+b.Arm.CodeSnt_X, 0);
    EXPECT_FALSE(b.Arm.UsaStaffePil);
    const auto sp = checkdata::StaffeNodoProgettate(n);
    ASSERT_TRUE(sp.has_value());
    EXPECT_EQ(sp->BracciX, 6);
    EXPECT_EQ(sp->BracciY, 6);
    EXPECT_EQ(sp->BracciLimiteX, 6);
    EXPECT_EQ(sp->BracciLimiteY, 6);
    EXPECT_NEAR(sp->AshRichiestaX, 18.92751, 1e-3);
    EXPECT_NEAR(sp->AshRichiestaY, 19.44031, 1e-3);
    EXPECT_NEAR(sp->AshFornitaX, 24.12743, 1e-4);
    EXPECT_NEAR(sp->AshFornitaY, 24.12743, 1e-4);
    EXPECT_EQ(+n.EsitoVerifica, checkdata::EV_OK);
    // Hierarchy: the columns' least moments over the axial force of their
    // ends, 6301617/(1.3 (1.9600895e6 + 1.0062976e6)) = 1.63 along X,
    // /(1.3 (1.523378e6 + 1.523378e6)) = 1.59 along Y (γRd 1.3 in class B,
    // NTC 2018 §7.4.4.2.1; 1.47 both with the beams' bars laid before); the
    // largest, which their records keep for the shear, sum to 6967311.75
    // (1.81).
    const auto& g = n.GerRes;
    EXPECT_TRUE(g.VerEseguita);
    const auto sotto = MinimiColonnaV(t.Uno.Base, n.NumPilInf, false);
    const auto sopra = MinimiColonnaV(t.Uno.Base, n.NumPilSup, false);
    const auto massimiSotto = MinimiColonnaV(t.Uno.Base, n.NumPilInf, true);
    const auto massimiSopra = MinimiColonnaV(t.Uno.Base, n.NumPilSup, true);
    auto minimo = [](float a, float b) { return std::min(std::fabs(double(a)), std::fabs(double(b))); };
    // The column below meets the node with its head, the one above with its
    // foot; beams along X bend them about y.
    EXPECT_NEAR(minimo(sotto.TestaMaxY, sotto.TestaMinY) + minimo(sopra.PiedeMaxY, sopra.PiedeMinY), 6301617.0, 1.0);
    EXPECT_NEAR(minimo(massimiSotto.TestaMaxY, massimiSotto.TestaMinY) +
                    minimo(massimiSopra.PiedeMaxY, massimiSopra.PiedeMinY),
                6967311.75, 1.0);
    EXPECT_NEAR(+g.SomSollPMinYloc, 6301617.0, 1.0);
    EXPECT_NEAR(+g.SomSollPMinZloc, 6301617.0, 1.0);
    EXPECT_FLOAT_EQ(+g.ResMiny, 1.63f);
    EXPECT_FLOAT_EQ(+g.ResMaxy, 1.63f);
    EXPECT_FLOAT_EQ(+g.ResMinz, 1.59f);
    EXPECT_FLOAT_EQ(+g.ResMaxz, 1.59f);
    EXPECT_TRUE(g.esito);
    // The capacity design the columns took at this node: each end half of
    // γRd ΣMb,Rd, 1.3 (1.9600895e6 + 1.0062976e6)/2 = 1928151.6 along X and
    // 1.3 (1.523378e6 + 1.523378e6)/2 = 1980391.4 along Y.
    EXPECT_TRUE(g.Eseguito);
    EXPECT_NEAR(+g.MomMaxz, 1928151.6, 1.0);
    EXPECT_NEAR(+g.MomMinz, -1928151.6, 1.0);
    EXPECT_NEAR(+g.MomMaxy, 1980391.4, 1.0);
    EXPECT_NEAR(+g.MomMiny, -1980391.4, 1.0);
    // The designed beam bars are not known one by one: no diameter is
    // judged.
    EXPECT_TRUE(n.VerDiamTravi.Eseguita);
    EXPECT_TRUE(n.VerDiamTravi.EsitoX);
    EXPECT_EQ(+n.VerDiamTravi.fiX_Lim_Out, 32);
}

// The edge joint of storey 1, fixed line 2 (beams on both sides along one
// direction, on one side along the other): flagged confined or not, its
// joint check is the same, η following the beams that frame in (an
// exterior direction keeps αj = 0.48 under the flag, which the node's
// confinement type "Confinato" or a non-dissipative storey may set).
TEST(NodiVerifica, NodoDiBordoConfinatoComeNonConfinato)
{
    auto& t = EsempioNodiV();
    ASSERT_TRUE(t.E->Riuscito);
    const auto nodi = LeggiNodiV(t.Uno.Base);
    const auto& nodo = nodi.at(10);
    ASSERT_EQ(+nodo.Piano, 1);
    ASSERT_EQ(+nodo.Nodo, 2);
    ASSERT_FALSE(nodo.Confinato);
    ASSERT_EQ(nodo.NumTra(), 3);
    // On a copy: the check keeps the joint's legs beside the run's records.
    const std::string base = CopiaCartellaNodiV(fs::path(t.Uno.Base).parent_path(), "nodi_bordo");
    checkdata::ImpostaNomeFileTmp(base);
    TRisorseVerifica r(t.E->Modello, base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerNodiStru);
    auto libero = std::make_unique<checkdata::TNodoStru>(nodo);
    auto confinato = std::make_unique<checkdata::TNodoStru>(nodo);
    confinato->Confinato = true;
    VerificaNodoStrutturaleModello(*libero, r);
    VerificaNodoStrutturaleModello(*confinato, r);
    const auto& a = libero->Confinamento_Slu;
    const auto& b = confinato->Confinamento_Slu;
    ASSERT_TRUE(a.Eseguita);
    ASSERT_TRUE(b.Eseguita);
    EXPECT_FLOAT_EQ(+b.Cls.scx, +a.Cls.scx);
    EXPECT_FLOAT_EQ(+b.Cls.scy, +a.Cls.scy);
    EXPECT_FLOAT_EQ(+b.Cls.eta, +a.Cls.eta);
    EXPECT_FLOAT_EQ(+b.Arm.SigNt_X, +a.Arm.SigNt_X);
}

// The example's 36 nodes through the run: the 9 at the foot of the columns
// (no column below) are not checked and say so; every joint of storeys 1
// to 3 passes, the joint ties designed with the legs the columns' bars
// hold (before, with the columns' 2 legs, the design stopped at 12/50 and
// the 10 joints where three or four beams meet on storeys 1 and 2 failed);
// the hierarchy is designed and checked where a column stands above and
// below.
TEST(NodiVerifica, EsempioNodiNellaCorsa)
{
    auto& t = EsempioNodiV();
    ASSERT_TRUE(t.E->Riuscito);
    const auto& c = t.Uno.PerFase.at(TTipoFaseVerifica::FaseVerNodiStru);
    EXPECT_EQ(c.Elementi, 36);
    EXPECT_EQ(c.NonVerificati, 0);
    EXPECT_EQ(c.NonRichiesti, 9);
    EXPECT_EQ(c.Superati, 27);
    EXPECT_EQ(c.Falliti, 0);
    // Said once in the run, though the joints go through several phases.
    const std::string riga = "9 elementi senza verifica (verifica non prevista per i nodi senza pilastro inferiore)";
    const auto prima = t.Uno.Giornale.find(riga);
    EXPECT_NE(prima, std::string::npos);
    EXPECT_EQ(t.Uno.Giornale.find(riga, prima + 1), std::string::npos) << t.Uno.Giornale;
    EXPECT_EQ(t.Uno.Giornale.find("Nodo 14) Imp.1 Filo 5\n"), std::string::npos) << t.Uno.Giornale;
    // The capacity design's row: every node, nothing failed.
    const auto& p = t.Uno.PerFase.at(TTipoFaseVerifica::FaseGerResPro);
    EXPECT_EQ(p.Elementi, 36);
    EXPECT_EQ(p.Falliti, 0);
    int gerarchie = 0, progettate = 0;
    for (const auto& n : LeggiNodiV(t.Uno.Base)) {
        SCOPED_TRACE(n.Piano * 100 + n.Nodo);
        if (n.Piano == 0) {
            EXPECT_EQ(+n.EsitoVerifica, checkdata::EV_None);
            continue;
        }
        EXPECT_TRUE(n.Confinamento_Slu.Eseguita);
        EXPECT_EQ(+n.EsitoVerifica, checkdata::EV_OK);
        EXPECT_EQ(+n.Confinamento_Slu.Arm.CodeSnt_X, 0);
        EXPECT_GE(+n.Confinamento_Slu.Arm.SigNt_X, 1.0f);
        EXPECT_TRUE(checkdata::StaffeNodoProgettate(n).has_value());
        gerarchie += n.GerRes.VerEseguita ? 1 : 0;
        progettate += n.GerRes.Eseguito ? 1 : 0;
        EXPECT_EQ(bool(n.GerRes.VerEseguita), +n.Piano != 3);
        EXPECT_EQ(bool(n.GerRes.Eseguito), +n.Piano != 3);
    }
    EXPECT_EQ(gerarchie, 18);
    EXPECT_EQ(progettate, 18);
}

// The interior joint of storey 1, fixed line 5 with ties of 8 mm at most at
// 60 mm at least (the storey's preferences): 6 legs each way of 8/60 give
// 18.10 cm² of the 19.44 asked along Y (riferimenti/nodi_verifica.py;
// 21.01 with the beams' bars laid before): code 100, with the largest
// ties within the limits, and the log says why.
TEST(NodiVerifica, StaffeNonProgettabiliConIlMotivo)
{
    auto& t = EsempioNodiV();
    ASSERT_TRUE(t.E->Riuscito);
    const auto nodo = LeggiNodiV(t.Uno.Base).at(13);
    ASSERT_EQ(+nodo.Nodo, 5);
    auto& p = checkdata::PreferenzeVerifiche();
    const auto prima = p;
    p.Piano[1].b[prefs::piano::Pil_CA_Sta_Fi_Min] = 8;
    p.Piano[1].b[prefs::piano::Pil_CA_Sta_Fi_Max] = 8;
    p.Piano[1].b[prefs::piano::Pil_CA_Sta_Dist_Min] = 6;
    const std::string base = CopiaCartellaNodiV(fs::path(t.Uno.Base).parent_path(), "nodi_staffe_max");
    checkdata::ImpostaNomeFileTmp(base);
    TRisorseVerifica r(t.E->Modello, base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerNodiStru);
    auto n = std::make_unique<checkdata::TNodoStru>(nodo);
    EXPECT_FALSE(VerificaNodoStrutturaleModello(*n, r));
    p = prima;
    const auto& b = n->Confinamento_Slu;
    EXPECT_EQ(+b.Arm.fi, 8);
    EXPECT_FLOAT_EQ(+b.Arm.Inter, 60);
    EXPECT_FLOAT_EQ(+b.Arm.SigNt_X, 0.93f);
    EXPECT_EQ(+b.Arm.CodeSnt_X, ErroreNodoStaffe);
    TGiornaleVerifiche g;
    VisualizzaErroriNodoStru(*n, g);
    // The line names the combination of the least axial force of the column
    // above, which governs the ties, then why the design stopped.
    const int comb = CombinazioneNMinSopraV(*t.E, *n);
    ASSERT_GT(comb, 0);
    EXPECT_NE(g.Testo().find("Passo minimo o diametro massimo delle staffe insufficiente. Staffe nel nodo Ø8/60 mm "
                             "con 6 bracci in X e 6 in Y: fornite/richieste = 0.93, sforzo normale minimo del "
                             "pilastro superiore nella combinazione SLV " +
                             std::to_string(comb) + ". Staffe del nodo non progettabili "
                             "entro i limiti: Ø8 (diametro massimo delle preferenze) al passo di 60 mm (il minimo), "
                             "con 6 bracci in X e 6 in Y (quanti le barre del pilastro ne trattengono su ogni "
                             "faccia), danno Ash = 18.10 cm² contro 18.93 cm² richiesti in direzione X; 18.10 cm² "
                             "contro 19.44 cm² richiesti in direzione Y."),
              std::string::npos)
        << g.Testo();
}

TEST(NodiVerifica, UnoEQuattroThreadStessiFile)
{
    auto& t = EsempioNodiV();
    ASSERT_TRUE(t.E->Riuscito);
    std::map<std::string, std::vector<uint8_t>> f[2];
    int i = 0;
    for (const auto* c : {&t.Uno, &t.Quattro}) {
        for (const auto& e : fs::directory_iterator(fs::path(c->Base).parent_path()))
            if (e.is_regular_file())
                f[i][e.path().filename().string()] = vantor::CaricaFile(e.path());
        ++i;
    }
    ASSERT_TRUE(f[0].count("Archivio.NodiStru"));
    EXPECT_EQ(f[0], f[1]);
    EXPECT_EQ(t.Uno.Giornale, t.Quattro.Giornale);
}

// A copy of the example's checked records whose span holding the beam of
// quadrant 1 of `nodo` has `diam` mm bars top and bottom at its ends.
std::string BarreTraveQuad1V(TEsempioNodiV& t, const checkdata::TNodoStru& nodo, int diam, const std::string& nome)
{
    const std::string base = CopiaCartellaNodiV(fs::path(t.Uno.Base).parent_path(), nome);
    checkdata::ImpostaNomeFileTmp(base);
    auto c = std::make_unique<checkdata::TCampata>();
    const int64_t nc = checkdata::TCampata::FileSize();
    bool trovata = false;
    for (int64_t k = 0; k < nc && !trovata; ++k) {
        c->FileRead(k);
        for (int i = 1; i <= c->Aste.Conta(); ++i)
            trovata = trovata || c->Aste.Id[static_cast<std::size_t>(i)].Glob == nodo.TraQuad1.NumAstaGlob;
        if (!trovata)
            continue;
        auto pf = c->Mat_CA.PreFle(0);
        TArmInSezTrasv a;
        a.NumFerriA1 = a.NumFerriA2 = 4;
        a.DiamA1 = a.DiamA2 = static_cast<uint8_t>(diam);
        std::memcpy(pf.data() + checkdata::TCampataPreFleSLU::SezioniEx, &a, 96);
        c->FileWrite(k);
    }
    EXPECT_TRUE(trovata);
    return base;
}

// Given bars of 20 mm in the beam of quadrant 1 of the interior joint on
// storey 1: along X the limit is 20 mm (riferimenti/nodi_verifica.py; 18
// with the beams' bars laid before, the bottom's share of the top's larger),
// the joint gets its warning with 22 mm bars; 20 mm bars pass; along Y no
// bar is known.
TEST(NodiVerifica, DiametroOltreIlLimiteConIlSuoMessaggio)
{
    auto& t = EsempioNodiV();
    ASSERT_TRUE(t.E->Riuscito);
    const auto nodi = LeggiNodiV(t.Uno.Base);
    const auto nodo = nodi.at(13);
    auto& p = checkdata::PreferenzeVerifiche();
    const auto prima = p;
    p.VerDiamTravi = true;
    for (const auto& [diam, esito] : {std::pair{22, false}, std::pair{20, true}}) {
        SCOPED_TRACE(diam);
        const std::string base = BarreTraveQuad1V(t, nodo, diam, "nodi_diam");
        auto n = std::make_unique<checkdata::TNodoStru>(nodo);
        TRisorseVerifica r(t.E->Modello, base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerNodiStru);
        VerificaNodoStrutturaleModello(*n, r);
        const auto& v = n->VerDiamTravi;
        EXPECT_TRUE(v.Eseguita);
        EXPECT_EQ(+v.fiX_Lim_Out, 20);
        EXPECT_EQ(+v.fiX_d, diam);
        EXPECT_EQ(bool(v.EsitoX), esito);
        EXPECT_EQ(+v.fiY_Lim_Out, 32);
        EXPECT_TRUE(v.EsitoY);
        EXPECT_EQ(n->EsistonoSegnalazioni(), !esito);
        TGiornaleVerifiche g;
        VisualizzaSegnalazioniNodoStru(*n, g);
        const std::string atteso =
            "Diametro delle barre delle travi passanti nel nodo in direzione X (Ø22) superiore al massimo ammesso (Ø20).";
        EXPECT_EQ(g.Testo().find(atteso) != std::string::npos, !esito) << g.Testo();
    }
    p = prima;
}

// The same joint with the column above made a circle of 50: the beam-bar
// limit takes νd over its concrete, π 25² = 1963.495 cm², as the joint's
// strut and stirrups do, not over the record's 50 x 50 (before: 18 mm and
// a warning for the 20 mm bars); along X 20 mm (riferimenti/nodi_verifica.py),
// the 20 mm bars pass.
TEST(NodiVerifica, DiametroSulCalcestruzzoDelPilastroSopra)
{
    auto& t = EsempioNodiV();
    ASSERT_TRUE(t.E->Riuscito);
    const auto nodi = LeggiNodiV(t.Uno.Base);
    const auto nodo = nodi.at(13);
    auto& m = t.E->Modello;
    ASSERT_GT(nodo.NumPilSup, 0);
    const int tipo = m.GestioneAste.getAstaGlob(nodo.NumPilSup).Sezione;
    ASSERT_GE(tipo, 1);
    const vantor2::TSezione originale = m.EditorTipologie.Tipologia(tipo);
    ASSERT_EQ(originale.Forma, 'R');
    ASSERT_FLOAT_EQ(originale.D[1] * originale.D[2], 2500.0f);
    struct TRipristina {
        nubrel::TInputMovra& m;
        int tipo;
        const vantor2::TSezione& s;
        ~TRipristina() { m.EditorTipologie.Modifica(tipo, s); }
    } ripristina{m, tipo, originale};
    vantor2::TSezione cerchio = originale;
    cerchio.Forma = 'C';
    cerchio.D[1] = 50, cerchio.D[2] = cerchio.D[3] = cerchio.D[4] = 0;
    m.EditorTipologie.Modifica(tipo, cerchio);
    auto& p = checkdata::PreferenzeVerifiche();
    const auto prima = p;
    p.VerDiamTravi = true;
    const std::string base = BarreTraveQuad1V(t, nodo, 20, "nodi_diam_cerchio");
    auto n = std::make_unique<checkdata::TNodoStru>(nodo);
    TRisorseVerifica r(t.E->Modello, base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerNodiStru);
    VerificaNodoStrutturaleModello(*n, r);
    p = prima;
    const auto& v = n->VerDiamTravi;
    EXPECT_TRUE(v.Eseguita);
    EXPECT_EQ(+v.fiX_Lim_Out, 20);
    EXPECT_EQ(+v.fiX_d, 20);
    EXPECT_TRUE(v.EsitoX);
    EXPECT_EQ(+v.fiY_Lim_Out, 32);
}

// A joint at the foot of a column with none below, on its foundation, is
// asked no joint check: it stays without outcome, with its reason, and is
// counted apart from the unchecked elements (it does not leave the run's
// outcome open).
TEST(NodiVerifica, PiediNonVerificati)
{
    const auto reg = TRegistroVerificatori::Predefinito();
    auto n = std::make_unique<checkdata::TNodoStru>();
    auto nuovo = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioEsempio(*nuovo);
    TRisorseVerifica rn(*nuovo, "", 0, TTipoFaseVerifica::FaseGerResVer);
    n->GerRes.Mater = checkdata::MatMuratura;
    n->NumPilInf = 0;
    auto esito = VerificaNodoStrutturale(*n, rn, reg);
    EXPECT_EQ(esito.Esito, TEsitoElemento::NonRichiesto);
    EXPECT_EQ(esito.Motivo, "verifica non prevista per i nodi senza pilastro inferiore");
    EXPECT_EQ(n->EsitoVerifica, checkdata::EV_None);
    // A masonry joint with a column below is a check the program lacks.
    n->NumPilInf = 1;
    esito = VerificaNodoStrutturale(*n, rn, reg);
    EXPECT_EQ(esito.Esito, TEsitoElemento::NonVerificato);
    EXPECT_EQ(esito.Motivo, "verifica non ancora disponibile per i nodi non in cemento armato");
}

// The governing figures of an existing joint by hand from the solver's
// diagrams (see NodiVerifica.EdificioValutatoNodiEsistenti).
struct TManoNodoEsistente {
    int CombX = 0;
    double Vx = 0, Vy = 0, RapportoTX = 1e9, RapportoTY = 1e9, RapportoCX = 1e9, RapportoCY = 1e9;
    double VxSnervamento = 0;
    double Altezza = 0; // mean axis height of the columns above and below
};
// From riferimenti/nodi_esistenti_modello.py: the site's action and 0.3
// times it (joint shear X, tension ratio).
// Under the site's action the X beams' top face holds 8 D16 in two layers,
// its centroid at 44.1 cm; at the step the spans' bars, designed again
// under the step's action (4 D14 top, 3 D14 bottom along X, 2 D14 along Y),
// lie in one layer at 45 cm.
constexpr double RifVxSito = 62243.40, RifRtXSito = 0.65, RifVxPasso = 18800.20, RifRtXPasso = 3.80;
constexpr double DSupXSito = 44.1;

TManoNodoEsistente ManoNodoEsistente(esempio_test::TEsempioCalcolato& e, const checkdata::TNodoStru& n, double lamda,
                                     double dSupX, double ag = 2500.0,
                                     corlin::TTipoVerifica stato = corlin::TV_SLV)
{
    TManoNodoEsistente h;
    const auto& sef = *e.Calcolo.GetPSefInput();
    auto elemento = [&](int asta, int& staz) {
        for (int k = 1; k <= sef.NumAste; ++k) {
            const auto& a = sef.Aste[static_cast<std::size_t>(k)];
            if (a.AstaModello == asta && (a.NodoI == n.IndSef || a.NodoJ == n.IndSef)) {
                staz = a.NodoI == n.IndSef ? 0 : std::min<int>(a.Suddivisioni, 19);
                return k;
            }
        }
        ADD_FAILURE() << "asta " << asta;
        return 0;
    };
    corlin::TVetDatiInviluppo defs;
    e.Modello.DatiGenModello.getDatiInviluppi(defs);
    const auto& def = defs[stato];
    // Per combination: gravity part and seismic magnitude of a value read
    // at one station.
    auto combina = [&](int el, int staz, int comp, int j, double& st, double& si,
                       std::vector<double>* termini = nullptr) {
        st = si = 0;
        if (termini)
            termini->clear();
        for (std::size_t r = 1; r < def.PosAzioni.size() && r < static_cast<std::size_t>(corlin::MaxAzioniSef); ++r) {
            const int c = def.PosAzioni[r];
            const double k = def.C(corlin::IE_StrutturaCA, static_cast<int>(r), j);
            if (c < 1 || k == 0)
                continue;
            const auto t = sef.Azioni[static_cast<std::size_t>(c)].Tipo;
            const double v = e.Calcolo.GetDiagAsta(el, c, stato, 0, nullptr, 1.0)[static_cast<std::size_t>(staz)]
                                                   [static_cast<std::size_t>(comp)];
            if (t >= 4 && t <= 8) {
                si += std::fabs(lamda * k * v);
                if (termini)
                    termini->push_back(std::fabs(lamda * k * v));
            } else {
                st += k * v;
            }
        }
    };
    // Each face's effective depth: 45 cm to the first layer, the X beams'
    // top face `dSupX` to its bars' centroid (riferimenti/nodi_esistenti_modello.py).
    const double fc = 250.0 / 1.5;
    const double dInf[4] = {45.0, 45.0, 45.0, 45.0}, dSup[4] = {dSupX, dSupX, 45.0, 45.0};
    const checkdata::TNodoStruQuad* quad[4] = {&n.TraQuad1, &n.TraQuad3, &n.TraQuad2, &n.TraQuad4};
    int el[4], staz[4];
    double cap[4][2], mrq[4][2]; // bottom, top
    for (int q = 0; q < 4; ++q) {
        el[q] = elemento(quad[q]->NumAstaGlob, staz[q]);
        float cop = 0;
        const auto mr = MomentiTraveNodoV(e.Base, quad[q]->NumAstaGlob, n.Piano, n.Nodo, cop);
        mrq[q][0] = mr.first;
        mrq[q][1] = mr.second;
        cap[q][0] = mr.first / (0.9 * dInf[q]);
        cap[q][1] = mr.second / (0.9 * dSup[q]);
    }
    // The columns' axis heights, node to node: the mean of the one above
    // and the one below.
    auto altezza = [&](int asta) {
        double l = 0;
        for (int k = 1; k <= sef.NumAste; ++k) {
            const auto& a = sef.Aste[static_cast<std::size_t>(k)];
            if (a.AstaModello != asta)
                continue;
            const auto& i = sef.Nodi[static_cast<std::size_t>(a.NodoI)];
            const auto& f = sef.Nodi[static_cast<std::size_t>(a.NodoJ)];
            l += std::sqrt((f.X - i.X) * (f.X - i.X) + (f.Y - i.Y) * (f.Y - i.Y) + (f.Z - i.Z) * (f.Z - i.Z));
        }
        return l;
    };
    h.Altezza = (altezza(n.NumPilSup) + altezza(n.NumPilInf)) / 2;
    h.VxSnervamento = std::max(cap[0][1] + cap[1][0], cap[0][0] + cap[1][1]);
    int sc = 0;
    const int ec = elemento(n.NumPilSup, sc);
    // The framed example's columns stand square to the axes: the local
    // shears are the global ones (which is which, by the rotation).
    const auto R = corlin::GetMatRotAsta(sef, ec);
    const int compX = std::fabs(R[1][0]) > 0.5 ? 8 : 6, compY = compX == 8 ? 6 : 8;
    for (int j = 0; j < def.NumComb; ++j) {
        bool sismica = false;
        for (std::size_t r = 1; r < def.PosAzioni.size() && r < static_cast<std::size_t>(corlin::MaxAzioniSef); ++r) {
            const int c = def.PosAzioni[r];
            if (c >= 1 && def.C(corlin::IE_StrutturaCA, static_cast<int>(r), j) != 0 &&
                sef.Azioni[static_cast<std::size_t>(c)].Tipo >= 4 && sef.Azioni[static_cast<std::size_t>(c)].Tipo <= 8)
                sismica = true;
        }
        if (!sismica)
            continue;
        double ms[4], mt[4];
        for (int q = 0; q < 4; ++q)
            combina(el[q], staz[q], 5, j, ms[q], mt[q]);
        double ns, nt, vxs, vxt, vys, vyt;
        std::vector<double> txs, tys;
        combina(ec, sc, 3, j, ns, nt);
        combina(ec, sc, compX, j, vxs, vxt, &txs);
        combina(ec, sc, compY, j, vys, vyt, &tys);
        const double nMin = -ns - nt, nMax = -ns + nt; // compression positive
        auto forza = [&](int q, double m) {
            const double f = m / (0.9 * (m < 0 ? dSup[q] : dInf[q]));
            return f < 0 ? -std::min(-f, cap[q][1]) : std::min(f, cap[q][0]);
        };
        // Side A (quadrants 1, 2) towards +X/+Y, side B the other way: the
        // bars' pushes add when A hogs and B sags, or the reverse.
        // The column shear that relieves the joint: its least magnitude
        // over the senses of each seismic term (sways and torsions), and no
        // more than the beams at yield in the sense put into the columns
        // (their resisting moments over the mean height).
        auto minimoSensi = [](double vs, const std::vector<double>& t) {
            double m = 1e300;
            for (unsigned k = 0; k < (1u << t.size()); ++k) {
                double v = vs;
                for (std::size_t i = 0; i < t.size(); ++i)
                    v += ((k >> i) & 1u) ? t[i] : -t[i];
                m = std::min(m, std::fabs(v));
            }
            return m;
        };
        auto taglio = [&](int a, int bq, double vs, const std::vector<double>& t) {
            const double vc = minimoSensi(vs, t);
            double v = 0;
            for (const double g : {-1.0, 1.0}) {
                const double mA = ms[a] + g * mt[a], mB = ms[bq] - g * mt[bq];
                const double x = std::fabs(forza(a, mA) - forza(bq, mB));
                // A hogging and B sagging at yield in one sense, the reverse
                // in the other: the sum of the two resisting moments.
                const double limite = (g < 0 ? mrq[a][1] + mrq[bq][0] : mrq[a][0] + mrq[bq][1]) / h.Altezza;
                v = std::max(v, x - std::min(vc, limite));
            }
            return v;
        };
        const double vx = taglio(0, 1, vxs, txs), vy = taglio(2, 3, vys, tys);
        auto rapporti = [&](double v, double nn, bool trazione) {
            const double a = nn / (2 * ag), r = std::sqrt(a * a + (v / ag) * (v / ag));
            return trazione ? std::round(0.3 * std::sqrt(fc / 10) * 10 / std::fabs(a - r) * 100) / 100
                            : std::round(0.5 * fc / std::fabs(a + r) * 100) / 100;
        };
        const double tx = rapporti(vx, nMin, true), ty = rapporti(vy, nMin, true);
        if (tx < h.RapportoTX) {
            h.RapportoTX = tx;
            h.Vx = vx;
            h.CombX = j + 1;
            std::string termini;
            for (const double t : txs)
                termini += " " + std::to_string(t);
            std::printf("lambda %.2f comb %d: beams X Ms %.2f %.2f Mt %.2f %.2f caps bottom/top %.3f %.3f / "
                        "%.3f %.3f N %.2f Vc %.2f +- %.2f (terms%s) Hm %.3f -> V %.2f ratio %.2f\n",
                        lamda, j + 1, ms[0], ms[1], mt[0], mt[1], cap[0][0], cap[0][1], cap[1][0], cap[1][1], nMin,
                        vxs, vxt, termini.c_str(), h.Altezza, vx, tx);
        }
        if (ty < h.RapportoTY) {
            h.RapportoTY = ty;
            h.Vy = vy;
        }
        h.RapportoCX = std::min(h.RapportoCX, rapporti(vx, nMax, false));
        h.RapportoCY = std::min(h.RapportoCY, rapporti(vy, nMax, false));
    }
    return h;
}

// The framed example assessed as an existing building: its joints are
// checked by the rules of existing frames (principal stresses of the joint
// panel, C8.7.2.3.5), every one with a column below gets its result, none
// is left unchecked; the feet stay unchecked with their reason. The
// storey-1 line-5 joint against riferimenti/nodi_esistenti_modello.py.
TEST(NodiVerifica, EdificioValutatoNodiEsistenti)
{
    auto e = esempio_test::EsempioCondiviso("nodi_valutazione");
    ASSERT_TRUE(e->Riuscito);
    e->Modello.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento =
        nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    TGiornaleVerifiche g;
    mv.Giornale = &g;
    mv.Esegui(false);
    const auto& c = mv.PerFase.at(TTipoFaseVerifica::FaseVerNodiStru);
    const std::string giornale = g.Testo();
    EXPECT_EQ(c.Elementi, 36);
    EXPECT_EQ(c.NonRichiesti, 9) << giornale;
    EXPECT_EQ(giornale.find("edifici esistenti non ancora disponibile"), std::string::npos);
    const auto nodi = LeggiNodiV(e->Base);
    ASSERT_EQ(nodi.size(), 36u);
    for (const auto& n : nodi) {
        SCOPED_TRACE(n.Piano * 100 + n.Nodo);
        if (n.Piano == 0) {
            EXPECT_EQ(+n.EsitoVerifica, checkdata::EV_None);
            continue;
        }
        EXPECT_TRUE(n.Confinamento_Slu.Eseguita);
        EXPECT_NE(+n.EsitoVerifica, checkdata::EV_None);
        // No joint stirrups are designed for an existing joint.
        EXPECT_EQ(+n.Confinamento_Slu.Arm.fi, 0);
    }
    const auto& n = nodi[13];
    ASSERT_EQ(+n.Piano, 1);
    ASSERT_EQ(+n.Nodo, 5);
    const auto& b = n.Confinamento_Slu;
    // The hand check of the joint from the solver's own diagrams, read
    // here member by member: per seismic combination of SLV the beams' end
    // moments over the joint (Mxz, bottom bars in tension positive; the
    // gravity part, the seismic part with either sign), the bar forces
    // M/(0.9 d) capped by the span records' end resisting moments over
    // 0.9 d, the two sway senses; less the shear of the column above (its
    // least magnitude over the senses of its seismic terms, no more than
    // the beams at yield put into the columns over their mean height); σ = N/(2 Ag) ∓ √((N/(2 Ag))² + (V/Ag)²) on the
    // 50 x 50 column with the least compression of the combination;
    // tension against 0.3 √fc, compression against 0.5 fc, fc = fck/1.5.
    // The bars the hand check lays in layers (riferimenti/nodi_esistenti_modello.py).
    const std::array<int, 4> ferriXSito{8, 16, 4, 16}, ferriYSito{7, 14, 6, 14};
    EXPECT_EQ(FerriEstremoTraveNodoV(e->Base, n.TraQuad1.NumAstaGlob, n.Piano, n.Nodo), ferriXSito);
    EXPECT_EQ(FerriEstremoTraveNodoV(e->Base, n.TraQuad3.NumAstaGlob, n.Piano, n.Nodo), ferriXSito);
    EXPECT_EQ(FerriEstremoTraveNodoV(e->Base, n.TraQuad2.NumAstaGlob, n.Piano, n.Nodo), ferriYSito);
    const TManoNodoEsistente mano = ManoNodoEsistente(*e, n, 1.0, DSupXSito);
    EXPECT_EQ(+b.Arm.NumCombVerX, mano.CombX);
    EXPECT_NEAR(+b.Cls.Rx, mano.Vx, 0.5);
    EXPECT_NEAR(+b.Cls.Ry, mano.Vy, 0.5);
    EXPECT_FLOAT_EQ(+b.Arm.SigNt_X, static_cast<float>(mano.RapportoTX));
    EXPECT_FLOAT_EQ(+b.Arm.SigNt_Y, static_cast<float>(mano.RapportoTY));
    EXPECT_FLOAT_EQ(+b.Cls.SigNc_X, static_cast<float>(mano.RapportoCX));
    EXPECT_FLOAT_EQ(+b.Cls.SigNc_Y, static_cast<float>(mano.RapportoCY));
    // riferimenti/nodi_esistenti_modello.py from the governing combination's
    // moments, caps, axial force and column shear that ManoNodoEsistente
    // prints.
    EXPECT_NEAR(+b.Cls.Rx, RifVxSito, 1.0);
    EXPECT_FLOAT_EQ(+b.Arm.SigNt_X, static_cast<float>(RifRtXSito));
    // The analysis' joint shear stays below the beams at yield (the cap).
    EXPECT_LT(+b.Cls.Rx, mano.VxSnervamento);
    EXPECT_EQ(+b.Arm.CodeSnt_X != 0, +b.Arm.SigNt_X < 1.0f);
    EXPECT_EQ(+b.Cls.CodeSnc_X != 0, +b.Cls.SigNc_X < 1.0f);
    EXPECT_FLOAT_EQ(+b.CoeffSic_X, std::min(+b.Arm.SigNt_X, +b.Cls.SigNc_X));
    EXPECT_EQ(+n.EsitoVerifica, +b.Arm.CodeSnt_X || b.Arm.CodeSnt_Y || b.Cls.CodeSnc_X || b.Cls.CodeSnc_Y
                                   ? checkdata::EV_KO
                                   : checkdata::EV_OK);
    // The log names a failing joint, the direction and the ratio.
    if (b.Arm.CodeSnt_X != 0) {
        char riga[200];
        std::snprintf(riga, sizeof riga,
                      "Nodo 14) Imp.1 Filo 5\n    Verifica a trazione diagonale non superata. Direzione X: "
                      "resistenza/tensione principale = %.2f (taglio nel nodo X = %.2f daN",
                      b.Arm.SigNt_X, b.Cls.Rx);
        EXPECT_NE(giornale.find(riga), std::string::npos) << giornale;
    }
    // The hierarchy of strengths is not asked of an existing building.
    EXPECT_FALSE(n.GerRes.VerEseguita);

    // The same joint with the column above a circle of 50: the panel's
    // principal stresses over its circle, π 25² = 1963.495 cm², not the
    // node's 50 x 50 (before: 0.65 on 2500 cm², the circle's joint read 27 %
    // larger than it is); tension ratio 0.51 (riferimenti/nodi_esistenti_modello.py).
    {
        auto& m = e->Modello;
        // A copy: the packed record's field cannot bind to a reference.
        const int pilSup = n.NumPilSup;
        ASSERT_GT(pilSup, 0);
        const int tipo = m.GestioneAste.getAstaGlob(pilSup).Sezione;
        ASSERT_GE(tipo, 1);
        const vantor2::TSezione originale = m.EditorTipologie.Tipologia(tipo);
        ASSERT_FLOAT_EQ(originale.D[1] * originale.D[2], 2500.0f);
        struct TRipristina {
            nubrel::TInputMovra& m;
            int tipo;
            const vantor2::TSezione& s;
            ~TRipristina() { m.EditorTipologie.Modifica(tipo, s); }
        } ripristina{m, tipo, originale};
        vantor2::TSezione cerchio = originale;
        cerchio.Forma = 'C';
        cerchio.D[1] = 50, cerchio.D[2] = cerchio.D[3] = cerchio.D[4] = 0;
        m.EditorTipologie.Modifica(tipo, cerchio);
        auto c = std::make_unique<checkdata::TNodoStru>(n);
        TRisorseVerifica r(m, e->Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerNodiStru);
        VerificaNodoStrutturaleModello(*c, r);
        const TManoNodoEsistente manoC = ManoNodoEsistente(*e, n, 1.0, DSupXSito, std::numbers::pi * 25 * 25);
        const auto& bc = c->Confinamento_Slu;
        EXPECT_NEAR(+bc.Cls.Rx, +b.Cls.Rx, 0.5);
        EXPECT_FLOAT_EQ(+bc.Arm.SigNt_X, static_cast<float>(manoC.RapportoTX));
        EXPECT_FLOAT_EQ(+bc.Cls.SigNc_X, static_cast<float>(manoC.RapportoCX));
        EXPECT_FLOAT_EQ(+bc.Arm.SigNt_X, 0.51f);
        EXPECT_LT(+bc.Arm.SigNt_X, +b.Arm.SigNt_X);
    }

    // At a step of the PGA assessment the joint shear follows the step's
    // action: every joint with a column below is checked, with a smaller
    // shear than under the site's action, and the hand check holds at the
    // step's multiplier.
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    TMotoreVerifiche passo(e->Modello, e->Base, e->Base + ".calcolazione");
    passo.NumThread = 1;
    passo.PassoPGA = true;
    passo.MoltiplicatoreSismico = 0.3;
    TGiornaleVerifiche gp;
    passo.Giornale = &gp;
    passo.Esegui(false);
    const auto& cp = passo.PerFase.at(TTipoFaseVerifica::FaseVerNodiStru);
    EXPECT_EQ(cp.NonRichiesti, 9) << gp.Testo();
    EXPECT_EQ(gp.Testo().find("non eseguita ai passi della PGA"), std::string::npos);
    const auto passoNodi = LeggiNodiV(e->Base);
    const auto& bp = passoNodi[13].Confinamento_Slu;
    ASSERT_TRUE(bp.Eseguita);
    EXPECT_LT(+bp.Cls.Rx, +b.Cls.Rx);
    EXPECT_GT(+bp.Arm.SigNt_X, +b.Arm.SigNt_X);
    // The step's spans keep the bars the site run laid (the building as
    // it is: 4 D14 / 3 D14 and 2 D14 / 2 D14 when a step designed them
    // again under its own action): the joint reads those.
    EXPECT_EQ(FerriEstremoTraveNodoV(e->Base, n.TraQuad1.NumAstaGlob, n.Piano, n.Nodo), ferriXSito);
    EXPECT_EQ(FerriEstremoTraveNodoV(e->Base, n.TraQuad3.NumAstaGlob, n.Piano, n.Nodo), ferriXSito);
    EXPECT_EQ(FerriEstremoTraveNodoV(e->Base, n.TraQuad2.NumAstaGlob, n.Piano, n.Nodo), ferriYSito);
    const TManoNodoEsistente manoPasso = ManoNodoEsistente(*e, passoNodi[13], 0.3, DSupXSito);
    EXPECT_NEAR(+bp.Cls.Rx, manoPasso.Vx, 0.5);
    EXPECT_FLOAT_EQ(+bp.Arm.SigNt_X, static_cast<float>(manoPasso.RapportoTX));
    EXPECT_FLOAT_EQ(+bp.Cls.SigNc_X, static_cast<float>(manoPasso.RapportoCX));
    EXPECT_NEAR(+bp.Cls.Rx, RifVxPasso, 1.0);
    EXPECT_FLOAT_EQ(+bp.Arm.SigNt_X, static_cast<float>(RifRtXPasso));
    // A joint failing at the step keeps the step's PGA as its capacity
    // (λ ag S ST of SLV), one that holds finds none.
    int fallitiPasso = 0;
    for (const auto& x : passoNodi) {
        if (x.Piano == 0)
            continue;
        const bool ko = x.EsitoVerifica == checkdata::EV_KO;
        fallitiPasso += ko ? 1 : 0;
        EXPECT_EQ(x.PGALamda_slv.Trovata(4), ko);
    }
    EXPECT_EQ(cp.Falliti, fallitiPasso);
    std::printf("joints failing at 0.3 x the site's action: %d of 27\n", fallitiPasso);
}

// A steel node of an assessed building goes to the steel joints' check the
// program installs (here a stand-in): the step's multiplier, limit state and
// envelope in the request, the last step's multiplier and ratio from the
// node's block, a failure's capacity the limit state's PGA of the chord's
// multiplier (as a concrete joint's, index 4), a joint not computed left
// not checked with its reason; without the check the node is not checked,
// as before.
TEST(NodiVerifica, NodoInAcciaioAllaVerificaDelleUnioni)
{
    auto e = esempio_test::EsempioCondiviso("nodi_valutazione");
    ASSERT_TRUE(e->Riuscito);
    auto& m = e->Modello;
    m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(m, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    const auto nodi = LeggiNodiV(e->Base);
    ASSERT_GT(nodi.size(), 13u);
    auto n = std::make_unique<checkdata::TNodoStru>(nodi[13]);
    ASSERT_GT(n->NumPilInf, 0);
    n->GerRes.Mater = checkdata::MatAcciaio;
    std::filesystem::remove(checkdata::FilePassiNodiAcciaio(e->Base));
    struct TRipristina {
        std::string base;
        ~TRipristina()
        {
            ImpostaVerificatoreUnioniAcciaioPGA({});
            std::filesystem::remove(checkdata::FilePassiNodiAcciaio(base));
        }
    } ripristina{e->Base};
    std::vector<TRichiestaUnioniNodoPGA> richieste;
    TEsitoUnioniNodoPGA risposta;
    risposta.Presenti = true;
    risposta.Unioni = {{7, "flangia", true, 1.2, "Momento", ""}};
    risposta.LamdaCapacita = 0.35;
    ImpostaVerificatoreUnioniAcciaioPGA([&](const TRichiestaUnioniNodoPGA& q) {
        richieste.push_back(q);
        return risposta;
    });
    TRisorseVerifica r(m, e->Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerNodiStru);
    r.PassoPGA = true;
    r.MoltiplicatoreSismico = 0.4;
    EXPECT_FALSE(VerificaNodoStrutturaleModello(*n, r));
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_EQ(richieste[0].Nodo, n.get());
    EXPECT_EQ(richieste[0].StatoLimite, corlin::TV_SLV);
    EXPECT_DOUBLE_EQ(richieste[0].Lamda, 0.4);
    EXPECT_NE(richieste[0].Inviluppo, nullptr);
    EXPECT_EQ(richieste[0].Base, e->Base);
    EXPECT_TRUE(std::isnan(richieste[0].LamdaPrecedente));
    EXPECT_EQ(+n->EsitoVerifica, checkdata::EV_KO);
    EXPECT_FLOAT_EQ(+n->Confinamento_Slu.CoeffSic_X, 1.2f);
    EXPECT_FLOAT_EQ(+n->Confinamento_Slu.CoeffSic_Y, 0.4f);
    ASSERT_TRUE(n->PGALamda_slv.Trovata(4));
    EXPECT_DOUBLE_EQ(n->PGALamda_slv.VetPga[4], PGAMoltiplicatoreStatoLimite(m, corlin::TV_SLV, 0.35));
    EXPECT_GT(n->PGALamda_slv.VetPga[4], 0);
    EXPECT_FALSE(EsitoNodoStrutturale(*n, r));

    // The next step reads this one's multiplier and ratio.
    TRisorseVerifica r2(m, e->Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerNodiStru);
    r2.PassoPGA = true;
    r2.MoltiplicatoreSismico = 0.5;
    risposta.Unioni[0].Rapporto = 0.9;
    EXPECT_TRUE(VerificaNodoStrutturaleModello(*n, r2));
    ASSERT_EQ(richieste.size(), 2u);
    EXPECT_NEAR(richieste[1].LamdaPrecedente, 0.4, 1e-6);
    EXPECT_NEAR(richieste[1].RapportoPrecedente, 1.2, 1e-6);
    EXPECT_EQ(+n->EsitoVerifica, checkdata::EV_OK);
    // Both steps kept, a row each, beside the record that keeps the last.
    {
        const auto passi = checkdata::LeggiPassiNodiAcciaio(e->Base);
        ASSERT_EQ(passi.size(), 2u);
        for (const auto& p : passi) {
            EXPECT_EQ(p.IndSef, n->IndSef);
            EXPECT_EQ(p.StatoLimite, corlin::TV_SLV);
            EXPECT_EQ(p.Tipo, 7);
        }
        EXPECT_FLOAT_EQ(passi[0].Lamda, 0.4f);
        EXPECT_FLOAT_EQ(passi[0].Rapporto, 1.2f);
        EXPECT_FALSE(passi[0].Verificato);
        EXPECT_FLOAT_EQ(passi[1].Lamda, 0.5f);
        EXPECT_FLOAT_EQ(passi[1].Rapporto, 0.9f);
        EXPECT_TRUE(passi[1].Verificato);
    }

    // Not computed: not checked, with the joint's reason.
    risposta.Unioni.push_back({10, "flangia sull'ala", false, 0, "", "colonna irrigidita"});
    auto c = std::make_unique<checkdata::TNodoStru>(nodi[13]);
    c->GerRes.Mater = checkdata::MatAcciaio;
    try {
        VerificaNodoStrutturaleModello(*c, r2);
        ADD_FAILURE() << "a joint not computed held";
    } catch (const ENonRichiesta&) {
        ADD_FAILURE() << "a joint not computed taken as not asked";
    } catch (const ENonVerificabile& x) {
        EXPECT_EQ(std::string(x.what()), "unione flangia sull'ala non calcolata (colonna irrigidita)");
    }
    EXPECT_EQ(+c->EsitoVerifica, +nodi[13].EsitoVerifica);

    // Steel members left out of the assessment: their joints too.
    {
        auto p = std::make_shared<corlin::TPGA_PreferenzeCalcolo>(r2.PreferenzePGA());
        p->VerificaAsteAcciaio = 0;
        TRisorseVerifica r3(m, e->Base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerNodiStru);
        r3.ImpostaPreferenzePGA(p);
        r3.PassoPGA = true;
        r3.MoltiplicatoreSismico = 0.5;
        const auto prima = richieste.size();
        EXPECT_THROW(VerificaNodoStrutturaleModello(*c, r3), ENonRichiesta);
        EXPECT_EQ(richieste.size(), prima);
    }

    // The step not computed keeps its row, "non calcolata" with the kind of
    // the joint not computed (a missing row read as a step that held); a
    // node left out has none.
    {
        const auto passi = checkdata::LeggiPassiNodiAcciaio(e->Base);
        ASSERT_EQ(passi.size(), 3u);
        EXPECT_FALSE(passi[2].Calcolata);
        EXPECT_FALSE(passi[2].Verificato);
        EXPECT_EQ(passi[2].Tipo, 10);
        EXPECT_FLOAT_EQ(passi[2].Lamda, 0.5f);
        EXPECT_TRUE(passi[0].Calcolata && passi[1].Calcolata);
    }

    // Without the check: as before.
    ImpostaVerificatoreUnioniAcciaioPGA({});
    try {
        VerificaNodoStrutturaleModello(*c, r2);
        ADD_FAILURE() << "a steel node checked without its joints";
    } catch (const ENonVerificabile& x) {
        EXPECT_NE(std::string(x.what()).find("non in cemento armato"), std::string::npos) << x.what();
    }
}

// The framed example calculated as an existing building under assessment
// (its solution holds the collapse and damage states too): at the SLC and
// the SLD step of the PGA search each joint is checked by the rules of
// existing frames (C8.7.2.3.5) under that state's own combinations, into
// that state's block; the SLV block stays the site run's. The storey-1
// line-5 joint by hand from the state's diagrams
// (riferimenti/nodi_esistenti_modello.py, states' cases). The hierarchy
// phase asks nothing of an assessed joint at any state; a design asks its
// joints at the ultimate state alone and says which state it refuses.
TEST(NodiVerifica, NodiEsistentiAiPassiSLCESLD)
{
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "nodi_valutazione_stati", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Sito.qX = d.Sito.qY = 2.5f;
            d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
        });
    });
    ASSERT_TRUE(e->Riuscito);
    const auto& tipi = e->Calcolo.GetPSefInput()->TipiVerifica;
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 1;
    mv.Esegui(false);
    const auto sito = LeggiNodiV(e->Base);
    ASSERT_EQ(sito.size(), 36u);
    ASSERT_TRUE(sito[13].Confinamento_Slu.Eseguita);
    const TManoNodoEsistente manoSlv = ManoNodoEsistente(*e, sito[13], 1.0, DSupXSito);
    ASSERT_FLOAT_EQ(+sito[13].Confinamento_Slu.Arm.SigNt_X, static_cast<float>(manoSlv.RapportoTX));

    // The state's joint shear X and tension ratio X by
    // riferimenti/nodi_esistenti_modello.py (q 2.5 at SLC, the SLD curve
    // elastic: both above the SLV's 62243.40 and 0.65 on this site).
    struct TCaso {
        corlin::TTipoVerifica Stato;
        const char* Nome;
        double Vx, RapportoTX;
    };
    for (const TCaso& caso :
         {TCaso{corlin::TV_SLC, "SLC", 75123.09, 0.52}, TCaso{corlin::TV_SLD, "SLD", 69169.99, 0.57}}) {
        SCOPED_TRACE(caso.Nome);
        ASSERT_NE(std::find(tipi.begin(), tipi.end(), caso.Stato), tipi.end());
        TMotoreVerifiche passo(e->Modello, e->Base, e->Base + ".calcolazione");
        passo.NumThread = 1;
        passo.PassoPGA = true;
        passo.MoltiplicatoreSismico = 1.0;
        TGiornaleVerifiche g;
        passo.Giornale = &g;
        passo.VerificaElementi(caso.Stato, TTipoFaseVerifica::FaseVerNodiStru, false);
        const auto& c = passo.PerFase.at(TTipoFaseVerifica::FaseVerNodiStru);
        EXPECT_EQ(c.NonRichiesti, 9) << g.Testo();
        EXPECT_EQ(c.NonVerificati, 0) << g.Testo();
        EXPECT_EQ(c.Superati + c.Falliti, 27) << g.Testo();
        EXPECT_EQ(g.Testo().find("non disponibile"), std::string::npos) << g.Testo();
        const auto nodi = LeggiNodiV(e->Base);
        for (std::size_t k = 0; k < nodi.size(); ++k) {
            const auto& n = nodi[k];
            if (n.Piano == 0)
                continue;
            SCOPED_TRACE(n.Piano * 100 + n.Nodo);
            const auto& b = caso.Stato == corlin::TV_SLC ? n.Confinamento_Slc : n.Confinamento_Sld;
            EXPECT_TRUE(b.Eseguita);
            // The site run's block is the SLV one, untouched by the step.
            EXPECT_FLOAT_EQ(+n.Confinamento_Slu.Cls.Rx, +sito[k].Confinamento_Slu.Cls.Rx);
            EXPECT_EQ(+n.EsitoVerifica, b.Arm.CodeSnt_X || b.Arm.CodeSnt_Y || b.Cls.CodeSnc_X || b.Cls.CodeSnc_Y
                                            ? checkdata::EV_KO
                                            : checkdata::EV_OK);
        }
        const auto& n = nodi[13];
        const auto& b = caso.Stato == corlin::TV_SLC ? n.Confinamento_Slc : n.Confinamento_Sld;
        const TManoNodoEsistente mano = ManoNodoEsistente(*e, n, 1.0, DSupXSito, 2500.0, caso.Stato);
        EXPECT_EQ(+b.Arm.NumCombVerX, mano.CombX);
        EXPECT_NEAR(+b.Cls.Rx, mano.Vx, 0.5);
        EXPECT_NEAR(+b.Cls.Ry, mano.Vy, 0.5);
        EXPECT_FLOAT_EQ(+b.Arm.SigNt_X, static_cast<float>(mano.RapportoTX));
        EXPECT_FLOAT_EQ(+b.Arm.SigNt_Y, static_cast<float>(mano.RapportoTY));
        EXPECT_FLOAT_EQ(+b.Cls.SigNc_X, static_cast<float>(mano.RapportoCX));
        EXPECT_FLOAT_EQ(+b.Cls.SigNc_Y, static_cast<float>(mano.RapportoCY));
        EXPECT_NEAR(+b.Cls.Rx, caso.Vx, 1.0);
        EXPECT_FLOAT_EQ(+b.Arm.SigNt_X, static_cast<float>(caso.RapportoTX));
        std::printf("%s: joint shear X %.2f daN, tension ratio X %.2f (SLV %.2f, %.2f)\n", caso.Nome, +b.Cls.Rx,
                    +b.Arm.SigNt_X, +sito[13].Confinamento_Slu.Cls.Rx, +sito[13].Confinamento_Slu.Arm.SigNt_X);

        // The hierarchy phase at the state's step: nothing asked, no error
        // (before: "tensioni ammissibili", a method this run does not use).
        auto r = std::make_unique<checkdata::TNodoStru>(n);
        TRisorseVerifica rg(e->Modello, e->Base + ".calcolazione", caso.Stato, TTipoFaseVerifica::FaseGerResVer);
        EXPECT_NO_THROW(VerificaGerarchiaNodoModello(*r, rg));
        EXPECT_FALSE(r->GerRes.VerEseguita);
    }

    // A design at a state other than the ultimate one: refused, naming it.
    e->Modello.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Progetto;
    auto n = std::make_unique<checkdata::TNodoStru>(sito[13]);
    for (const auto& [stato, testo] :
         {std::pair{corlin::TV_SLC, "Verifica dei nodi di progetto non disponibile allo stato limite SLC"},
          std::pair{corlin::TV_SLD, "Verifica dei nodi di progetto non disponibile allo stato limite SLD"},
          std::pair{corlin::TV_TA, "Verifica dei nodi alle tensioni ammissibili non disponibile"}}) {
        TRisorseVerifica rp(e->Modello, e->Base + ".calcolazione", stato, TTipoFaseVerifica::FaseVerNodiStru);
        try {
            VerificaNodoStrutturaleModello(*n, rp);
            ADD_FAILURE() << testo;
        } catch (const vantor::EMovra& x) {
            EXPECT_EQ(x.Messaggio(), testo);
        }
    }
}

// The spacing the joint's ties start from (riferimenti/nodi_passo_iniziale.py):
// a joint its four beams confine takes twice the column's spacing under
// NTC 2018, at most 150 mm; any other joint, or code, the column's. A
// confined joint whose beams ask no ties keeps that start: 150 mm from a
// column at 100 (before, 100: the check did not take the doubled spacing).
TEST(NodiVerifica, PassoInizialeDelNodoConfinato)
{
    using N = vantor::TNormativa;
    struct TCaso {
        N norma;
        bool confinato;
        double pilastro, atteso;
    };
    const TCaso casi[] = {{N::DM2018, true, 60, 120},    {N::DM2018, true, 100, 150}, {N::DM2018, true, 75, 150},
                          {N::DM2018, false, 100, 100},  {N::DM2008, true, 100, 100}, {N::Eurocodici, true, 60, 60},
                          {N::DM2018, true, 0, 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.norma) * 1000 + c.confinato * 100 + c.pilastro);
        EXPECT_DOUBLE_EQ(PassoInizialeStaffeNodo(c.norma, c.confinato, c.pilastro), c.atteso);
    }
    const TTraveNodoNuovo scarica{true, 30, 50, 4, 0, 0, 0};
    TNodoNuovoIn in;
    in.Norma = N::DM2018, in.Classe = 2, in.Confinato = true;
    in.Lx = in.Ly = 40, in.CopPil = 4;
    in.fck = 250, in.fcd = 0.85 * 250 / 1.5, in.fywd = 4500 / 1.15;
    in.NMaxCompr = 60000, in.NMinCompr = 40000;
    in.DiamIniziale = 8, in.DiamMax = 12, in.PassoMin = 50, in.PassoStep = 10;
    in.PassoIniziale = PassoInizialeStaffeNodo(in.Norma, in.Confinato, 100);
    in.X = {scarica, scarica}, in.Y = {scarica, scarica};
    const auto o = VerificaNodoNuovo(in);
    EXPECT_DOUBLE_EQ(o.Passo, 150);
    EXPECT_EQ(o.Diametro, 8);
    EXPECT_TRUE(o.Verificata());
}

// High ductility under the Eurocodes (riferimenti/nodi_alta_duttilita.py):
// the strut with η of the interior joint, 80 % of it for an exterior one;
// the hoops that keep the core's tension within fctd or, asking more, those
// that keep the cracked joint whole (the smaller is designed); the column's
// intermediate bars through the joint. The joint is confined: the check
// takes it as any other.
namespace {

// The interior joint of riferimenti/nodi_alta_duttilita.py: a 40 x 40
// column, cover to the bars' axis 4, four 30 x 50 beams; Eurocodes, high
// ductility.
TNodoNuovoIn NodoAltaDuttilitaV()
{
    const TTraveNodoNuovo T{true, 30, 50, 4, 0.6e6, 1.0e6, 0};
    const double pi = std::numbers::pi;
    TNodoNuovoIn in;
    in.Norma = vantor::TNormativa::Eurocodici, in.Classe = 1, in.Confinato = true;
    in.Lx = in.Ly = 40, in.CopPil = 4;
    in.fck = 250, in.fcd = 0.85 * 250 / 1.5, in.fywd = 4500 / 1.15;
    in.fctd = 0.7 * 0.30 * std::pow(25.0, 2.0 / 3.0) * 10 / 1.5;
    in.NMaxCompr = 60000, in.NMinCompr = 40000;
    in.DiamIniziale = 8, in.DiamMax = 12, in.PassoIniziale = 100, in.PassoMin = 50, in.PassoStep = 10;
    in.AsvX = 4 * pi * 1.6 * 1.6 / 4, in.AsvY = 4 * pi * 1.4 * 1.4 / 4;
    in.X = {T, T}, in.Y = {T, T};
    return in;
}

} // namespace

TEST(NodiVerifica, AltaDuttilitaEurocodici)
{
    const TTraveNodoNuovo forte{true, 30, 50, 4, 1.5e6, 2.5e6, 0};
    const double pi = std::numbers::pi;
    struct TCaso {
        const char* nome;
        std::function<void(TNodoNuovoIn&)> modifica;
        double vx, rcx, ashTrazione, ashIntegrita, asv;
        int fi;
        double passo, sigNt, sigNv;
        uint8_t codT, codC, codV;
    };
    const TCaso casi[] = {
        {"interno", [](TNodoNuovoIn&) {}, 46376.812, 1.51, 10.10601, 10.17865, 5.13321, 10, 60, 1.09, 1.2, 0, 0, 0},
        {"taglio del pilastro", [](TNodoNuovoIn& i) { i.VcX = i.VcY = 10000; },
         36376.812, 1.92, 4.24038, 10.17865, 2.15385, 8, 80, 1.19, 2.86, 0, 0, 0},
        {"esterno in X", [](TNodoNuovoIn& i) { i.X.B = {}; },
         28985.507, 1.93, 0.81605, 3.81699, 0.41450, 10, 60, 1.09, 1.2, 0, 0, 0},
        {"puntone schiacciato", [&](TNodoNuovoIn& i) { i.X = {forte, forte}, i.Y = {forte, forte}; },
         115942.029, 0.60, 90.14254, 25.44662, 12.92527, 12, 50, 0.71, 0.48, ErroreNodoStaffe,
         ErroreNodoCompressione, ErroreNodoTrazione},
        {"barre verticali scarse", [&](TNodoNuovoIn& i) { i.AsvY = 2 * pi * 1.2 * 1.2 / 4; },
         46376.812, 1.51, 10.10601, 10.17865, 5.13321, 10, 60, 1.09, 0.44, 0, 0, ErroreNodoTrazione},
        // Bars that cannot be read by face: no figure, and not passed
        // (before, the "-" of no figure read as satisfied).
        {"barre non leggibili", [](TNodoNuovoIn& i) { i.AsvX = i.AsvY = -1; },
         46376.812, 1.51, 10.10601, 10.17865, 5.13321, 10, 60, 1.09, 10000, 0, 0, ErroreNodoBarreNonVerificabili},
        // νd over the column's own concrete, less than its sides' box (before,
        // over Lx·Ly whatever the section).
        {"area lorda minore", [](TNodoNuovoIn& i) { i.Ac = 1200; },
         46376.812, 1.24, 7.30174, 9.62092, 3.70882, 8, 50, 1.1, 1.66, 0, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TNodoNuovoIn in = NodoAltaDuttilitaV();
        c.modifica(in);
        const auto o = VerificaNodoNuovo(in);
        EXPECT_NEAR(o.X.Vjbd, c.vx, 0.01);
        EXPECT_DOUBLE_EQ(o.X.RapportoC, c.rcx);
        EXPECT_NEAR(o.X.AshTrazione, c.ashTrazione, 1e-4);
        EXPECT_NEAR(o.X.AshIntegrita, c.ashIntegrita, 1e-4);
        EXPECT_NEAR(o.X.AshRichiesta, std::min(c.ashTrazione, c.ashIntegrita), 1e-4);
        EXPECT_NEAR(o.X.AsvRichiesta, c.asv, 1e-4);
        EXPECT_EQ(o.Diametro, c.fi);
        EXPECT_DOUBLE_EQ(o.Passo, c.passo);
        EXPECT_DOUBLE_EQ(o.SigNt, c.sigNt);
        EXPECT_DOUBLE_EQ(o.SigNv, c.sigNv);
        EXPECT_EQ(o.CodiceT, c.codT);
        EXPECT_EQ(o.CodiceC, c.codC);
        EXPECT_EQ(o.CodiceV, c.codV);
        EXPECT_EQ(o.Verificata(), c.codT == 0 && c.codC == 0 && c.codV == 0);
        EXPECT_NEAR(o.X.Eta, 0.54, 1e-12);
    }
}

// The gross concrete the joint's νd is taken over, by section type: a
// 40 x 40 rectangle 1600; a tee 30 wide and 60 deep with an 80 x 20 flange
// 30 x 40 + 80 x 20 = 2800 (its node record's sides 30 x 60, 1800); a
// circle 40 across π 20² = 1256.637; an angle 40 x 40 with legs 20 and 15
// thick 20 x 40 + 20 x 15 = 1100; a generic type none.
TEST(NodiVerifica, AreaDelPilastroPerNud)
{
    auto tipo = [](char forma, float d1, float d2 = 0, float d3 = 0, float d4 = 0) {
        vantor2::TSezione s;
        s.Forma = static_cast<uint8_t>(forma), s.Nome = "prova";
        s.D[1] = d1, s.D[2] = d2, s.D[3] = d3, s.D[4] = d4;
        return s;
    };
    EXPECT_NEAR(AreaColonnaNodo(tipo('R', 40, 40)), 1600, 1e-9);
    EXPECT_NEAR(AreaColonnaNodo(tipo('T', 30, 60, 80, 20)), 2800, 1e-6);
    EXPECT_NEAR(AreaColonnaNodo(tipo('C', 40)), 1256.637, 1e-3);
    EXPECT_NEAR(AreaColonnaNodo(tipo('L', 40, 40, 20, 15)), 1100, 1e-6);
    EXPECT_EQ(AreaColonnaNodo(tipo('G', 40, 40)), 0.0);
    // νd of a new joint over the column's own concrete; an existing joint's
    // panel the same, never more than the node's box (the tee's web 30 x 60).
    auto nodo = [](double lx, double ly, double ac) {
        TNodoNuovoIn in;
        in.Lx = lx, in.Ly = ly, in.Ac = ac;
        return in;
    };
    const struct {
        double lx, ly, ac, nu, panel;
    } casi[] = {{40, 40, 1600, 1600, 1600},
                {30, 60, 2800, 2800, 1800},
                {40, 40, 1256.637, 1256.637, 1256.637},
                {40, 40, 1100, 1100, 1100},
                {40, 40, 0, 1600, 1600}};
    for (const auto& c : casi) {
        EXPECT_DOUBLE_EQ(AreaNuNodo(nodo(c.lx, c.ly, c.ac)), c.nu);
        EXPECT_DOUBLE_EQ(AreaOrizzontaleNodoEsistente(nodo(c.lx, c.ly, c.ac)), c.panel);
    }
}

// At least one intermediate column bar on each side of the joint, whatever
// the demand (riferimenti/nodi_alta_duttilita.py, the side rule's table):
// a side without one fails the joint with its own code, which the vertical
// bars' code takes too unless (5.38) already failed; sides not read are not
// judged (the areas read with them then fail the joint); the medium class
// does not ask it.
TEST(NodiVerifica, BarraIntermediaSuOgniLato)
{
    const double pi = std::numbers::pi;
    struct TCaso {
        const char* nome;
        int minimo;
        bool scarse;
        int classe;
        uint8_t codLati, codV;
    };
    const TCaso casi[] = {
        {"ogni lato armato", 2, false, 1, 0, 0},
        {"un lato senza barre", 0, false, 1, ErroreNodoBarreLato, ErroreNodoBarreLato},
        {"un lato senza barre, barre scarse", 0, true, 1, ErroreNodoBarreLato, ErroreNodoTrazione},
        {"lati non letti", -1, false, 1, 0, 0},
        {"classe media", 0, false, 2, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TNodoNuovoIn in = NodoAltaDuttilitaV();
        in.Classe = c.classe;
        in.BarreLatoMin = c.minimo;
        if (c.scarse)
            in.AsvY = 2 * pi * 1.2 * 1.2 / 4;
        const auto o = VerificaNodoNuovo(in);
        EXPECT_EQ(o.CodiceLati, c.codLati);
        EXPECT_EQ(o.CodiceV, c.codV);
        EXPECT_EQ(o.BarreLatoMin, c.classe == 1 ? c.minimo : -1);
        EXPECT_EQ(o.Verificata(), c.codLati == 0 && c.codV == 0 && o.CodiceT == 0 && o.CodiceC == 0);
    }
    std::string t;
    DescrizioneErroreNodo(ErroreNodoBarreLato, t);
    EXPECT_EQ(t, TestoBarreLatoNodo);
}

// The column's intermediate bars through the joint, read on the section
// its check lays from its record (riferimenti/nodi_alta_duttilita.py, the
// layouts written out by hand): a rectangle, circles of 8 and 6 bars, a tee
// and an angle, 40 x 40, clear cover 3, ties 8 mm; then set against the
// interior joint's demand. A section without a reading leaves the joint
// not passed.
TEST(NodiVerifica, BarreIntermedieDelPilastroPerForma)
{
    auto barre = [](int spigoli, int d, int n1, int d1, int n2, int d2) {
        TArmInSezTrasv a;
        a.NumFerriA1 = static_cast<uint8_t>(spigoli), a.DiamA1 = static_cast<uint8_t>(d);
        a.NumFerriContInf = a.NumFerriContSup = n1, a.DiamCont = static_cast<uint8_t>(d1);
        a.NumFerriCD = 2 * n2, a.DiamLaterali = static_cast<uint8_t>(d2);
        return a;
    };
    auto tipo = [](char forma, float d1, float d2 = 0, float d3 = 0, float d4 = 0) {
        vantor2::TSezione s;
        s.Forma = static_cast<uint8_t>(forma), s.Nome = "prova";
        s.D[1] = d1, s.D[2] = d2, s.D[3] = d3, s.D[4] = d4;
        return s;
    };
    struct TCaso {
        const char* nome;
        vantor2::TSezione tipo;
        TArmInSezTrasv barre;
        int nx;
        double asvX;
        int ny;
        double asvY, sigNv;
        uint8_t codV;
    };
    const TCaso casi[] = {
        {"rettangolo", tipo('R', 40, 40), barre(4, 20, 2, 16, 2, 14), 4, 8.04248, 4, 6.15752, 1.2, 0},
        {"cerchio di 8", tipo('C', 40), barre(8, 16, 0, 0, 0, 0), 6, 12.06372, 6, 12.06372, 2.35, 0},
        {"cerchio di 6", tipo('C', 40), barre(6, 16, 0, 0, 0, 0), 2, 4.02124, 4, 8.04248, 0.78, ErroreNodoTrazione},
        // The two bars where the web's tie bends on the top face count
        // along X.
        {"T", tipo('T', 20, 40, 40, 15), barre(10, 20, 1, 16, 1, 14), 8, 18.34690, 2, 3.07876, 0.6,
         ErroreNodoTrazione},
        // Enough bars for (5.38), but the half toward +X is the short leg's
        // end alone, with no bar between its corners: a side without bars.
        {"L", tipo('L', 40, 40, 20, 15), barre(8, 20, 1, 16, 1, 14), 5, 11.18407, 3, 6.22035, 1.21,
         ErroreNodoBarreLato},
        // No reading: no bars in the record, a shape the column check does
        // not lay, a web too thin for the bars' axes.
        {"senza barre", tipo('R', 40, 40), barre(0, 0, 0, 0, 0, 0), 0, -1, 0, -1, 10000, ErroreNodoBarreNonVerificabili},
        {"generica", tipo('G', 40, 40), barre(4, 20, 2, 16, 2, 14), 0, -1, 0, -1, 10000,
         ErroreNodoBarreNonVerificabili},
        {"anima sottile", tipo('T', 8, 40, 40, 15), barre(10, 20, 1, 16, 1, 14), 0, -1, 0, -1, 10000,
         ErroreNodoBarreNonVerificabili},
    };
    // The intermediate bars side by side (toward −Y, +Y, −X, +X), the
    // script's by hand; no reading, no sides.
    const std::array<int, 4> lati[] = {{2, 2, 2, 2}, {3, 3, 3, 3}, {1, 1, 2, 2}, {1, 7, 1, 1}, {4, 1, 3, 0}};
    std::size_t k = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto b = BarreIntermedieColonnaNodo(c.tipo, c.barre, 3, 8);
        EXPECT_EQ(b.Lette, c.asvX >= 0);
        EXPECT_EQ(b.NumX, c.nx);
        EXPECT_EQ(b.NumY, c.ny);
        EXPECT_NEAR(b.AsvX, c.asvX, 5e-5);
        EXPECT_NEAR(b.AsvY, c.asvY, 5e-5);
        if (k < std::size(lati)) {
            const auto& l = lati[k];
            EXPECT_EQ(b.LatiX, (std::array<int, 2>{l[0], l[1]}));
            EXPECT_EQ(b.LatiY, (std::array<int, 2>{l[2], l[3]}));
            EXPECT_EQ(b.MinimoLato(), *std::min_element(l.begin(), l.end()));
        } else {
            EXPECT_EQ(b.MinimoLato(), -1);
        }
        ++k;
        TNodoNuovoIn in = NodoAltaDuttilitaV();
        in.AsvX = b.AsvX, in.AsvY = b.AsvY;
        in.BarreLatoMin = b.MinimoLato();
        const auto o = VerificaNodoNuovo(in);
        EXPECT_DOUBLE_EQ(o.SigNv, c.sigNv);
        EXPECT_EQ(o.CodiceV, c.codV);
        EXPECT_EQ(o.CodiceLati, c.codV == ErroreNodoBarreLato ? ErroreNodoBarreLato : 0);
        EXPECT_EQ(o.Verificata(), c.codV == 0);
    }
    // The same section about another origin reads the same.
    quarnet::TSezioneNew s;
    ASSERT_TRUE(quarnet::DisponiVerticiSezioneGen('T', 20, 40, 0, 10, 10, 0, 0, 15, 25, 0, s));
    ASSERT_GE(quarnet::DisponiArmPilPoligonale(4.8f, 20, 1, 16, 1, 14, s), 0);
    for (auto& p : s.Poligoni[0].Vertici)
        p.X += 100, p.Y -= 50;
    for (auto& f : s.Ferri)
        f.X += 100, f.Y -= 50;
    const auto spostata = BarreIntermedieNodo(s, false, 4.8f);
    EXPECT_EQ(spostata.NumX, 8);
    EXPECT_NEAR(spostata.AsvY, 3.07876, 5e-5);
    EXPECT_EQ(spostata.LatiX, (std::array<int, 2>{1, 7}));
    EXPECT_EQ(spostata.LatiY, (std::array<int, 2>{1, 1}));
    // A bar off every face: the layout is not the one read, no reading.
    s.Ferri.push_back({100, -50, 16, 16});
    EXPECT_FALSE(BarreIntermedieNodo(s, false, 4.8f).Lette);
}

// The check run under the Eurocodes: a joint its beams confine is checked
// in high ductility as it is when not confined (before, it was left out and
// read as satisfied whatever its strut and hoops), the column's
// intermediate bars in its record; in the lower class it is still left to
// the detailing.
TEST(NodiVerifica, NodoConfinatoEurocodiciAltaDuttilita)
{
    auto& t = EsempioNodiV();
    ASSERT_TRUE(t.E->Riuscito);
    const auto nodo = LeggiNodiV(t.Uno.Base).at(13);
    ASSERT_EQ(+nodo.Nodo, 5);
    auto& cod = t.E->Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    const auto codPrima = cod;
    struct TRipristino {
        nubrel::TCodiciModello& c;
        nubrel::TCodiciModello prima;
        ~TRipristino() { c = prima; }
    } ripristino{cod, codPrima};
    const std::string base = CopiaCartellaNodiV(fs::path(t.Uno.Base).parent_path(), "nodi_ec_dch");
    checkdata::ImpostaNomeFileTmp(base);
    cod.Normativa = vantor::TNormativa::Eurocodici;
    for (int classe : {1, 2}) {
        SCOPED_TRACE(classe);
        cod.ClasseDuttilita = static_cast<uint8_t>(classe);
        TRisorseVerifica r(t.E->Modello, base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerNodiStru);
        auto libero = std::make_unique<checkdata::TNodoStru>(nodo);
        auto confinato = std::make_unique<checkdata::TNodoStru>(nodo);
        libero->Confinato = false;
        confinato->Confinato = true;
        // As a run of these codes leaves the records before the check.
        libero->Confinamento_Slu = confinato->Confinamento_Slu = {};
        VerificaNodoStrutturaleModello(*libero, r);
        VerificaNodoStrutturaleModello(*confinato, r);
        const auto& a = libero->Confinamento_Slu;
        const auto& b = confinato->Confinamento_Slu;
        ASSERT_TRUE(a.Eseguita);
        if (classe == 2) {
            EXPECT_FALSE(b.Eseguita);
            EXPECT_FLOAT_EQ(+a.Arm.SigNt_Y, 0.0f);
            continue;
        }
        ASSERT_TRUE(b.Eseguita);
        EXPECT_TRUE(b.Confinato);
        EXPECT_FLOAT_EQ(+b.Cls.scx, +a.Cls.scx);
        EXPECT_FLOAT_EQ(+b.Cls.scy, +a.Cls.scy);
        EXPECT_FLOAT_EQ(+b.Arm.SigNt_X, +a.Arm.SigNt_X);
        EXPECT_FLOAT_EQ(+b.Arm.Inter, +a.Arm.Inter);
        // The column's bars are known by face: the ratio is worked out.
        EXPECT_GT(+b.Arm.SigNt_Y, 0.0f);
        EXPECT_LT(+b.Arm.SigNt_Y, 9999.0f);
        EXPECT_EQ(+b.Arm.CodeSnt_Y, b.Arm.SigNt_Y < 1 ? ErroreNodoTrazione : 0);
        // Every side of the joint holds intermediate bars of the column:
        // the fewest kept beside the ratio, no side code.
        EXPECT_GE(+b.Cls.SigNc_Y, 1.0f);
        EXPECT_EQ(+b.Cls.CodeSnc_Y, 0);
        EXPECT_FLOAT_EQ(+a.Cls.SigNc_Y, +b.Cls.SigNc_Y);
        std::printf("confined joint, Eurocodes high ductility: S comp %.2f/%.2f, S traz %.2f, ties %d/%.0f, S vert %.2f, "
                    "bars on the barest side %.0f\n",
                    +b.Cls.scx, +b.Cls.scy, +b.Arm.SigNt_X, +b.Arm.fi, +b.Arm.Inter, +b.Arm.SigNt_Y, +b.Cls.SigNc_Y);
        // A side without such bars fails the joint and the log says so.
        confinato->Confinamento_Slu.Cls.SigNc_Y = 0;
        confinato->Confinamento_Slu.Cls.CodeSnc_Y = ErroreNodoBarreLato;
        EXPECT_FALSE(confinato->Confinamento_Slu.EsitoVerifiche());
        {
            TGiornaleVerifiche gl;
            VisualizzaErroriNodoStru(*confinato, gl);
            EXPECT_NE(gl.Testo().find(TestoBarreLatoNodo), std::string::npos) << gl.Testo();
        }
        confinato->Confinamento_Slu.Cls.CodeSnc_Y = 0;
        // Short intermediate bars fail the joint and the log says so.
        confinato->Confinamento_Slu.Arm.SigNt_Y = 0.44f;
        confinato->Confinamento_Slu.Arm.CodeSnt_Y = ErroreNodoTrazione;
        EXPECT_FALSE(confinato->Confinamento_Slu.EsitoVerifiche());
        TGiornaleVerifiche g;
        VisualizzaErroriNodoStru(*confinato, g);
        EXPECT_NE(g.Testo().find(std::string(TestoBarreVerticaliNodo) + " Presenti/richieste = 0.44."),
                  std::string::npos)
            << g.Testo();
    }
}

// The joint's window with the model: a column that is not a rectangle
// shows its own section beside the rectangle Lx × Ly the check takes (a tee
// 80 wide with a 30 × 60 web read "Lx 30, Ly 60" alone); turned by 90° its
// sides swap as the node record's do; a rectangle shows no such row.
TEST(NodiVerifica, SezioneDelPilastroNellaFinestraDelNodo)
{
    auto& t = EsempioNodiV();
    ASSERT_TRUE(t.E->Riuscito);
    const auto nodo = LeggiNodiV(t.Uno.Base).at(13);
    ASSERT_GT(nodo.NumPilInf, 0);
    auto& m = t.E->Modello;
    EXPECT_EQ(SezionePilastroNodo(nodo, m), "");
    const auto norma = NormaRisultatiModello(m);
    EXPECT_LT(RisultatiNodoStrutturale(nodo, norma, &m).Percorso("Dati/Sezione pilastro [cm]"), 0);
    // The column's type made a tee for the test, then given back.
    const int tipo = m.GestioneAste.getAstaGlob(nodo.NumPilInf).Sezione;
    ASSERT_GE(tipo, 1);
    struct TRipristino {
        vantor2::TEditorTipologieDialog& e;
        int tipo;
        vantor2::TSezione prima;
        ~TRipristino() { e.Modifica(tipo, prima); }
    } ripristino{m.EditorTipologie, tipo, m.EditorTipologie.Tipologia(tipo)};
    vantor2::TSezione tee;
    tee.Forma = 'T', tee.Nome = "T80";
    tee.D[1] = 30, tee.D[2] = 60, tee.D[3] = 80, tee.D[4] = 20;
    m.EditorTipologie.Modifica(tipo, tee);
    auto sp = nodo;
    sp.xy_width = 30, sp.xy_height = 60;
    EXPECT_EQ(SezionePilastroNodo(sp, m), "T80: 80.0 × 60.0, nodo su 30.0 × 60.0");
    const auto r = RisultatiNodoStrutturale(sp, norma, &m);
    ASSERT_GE(r.Percorso("Dati/Sezione pilastro [cm]"), 0);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(r.Percorso("Dati/Sezione pilastro [cm]"))].Valore,
              "T80: 80.0 × 60.0, nodo su 30.0 × 60.0");
    // Without the model (the summaries) the rows are as before.
    EXPECT_LT(RisultatiNodoStrutturale(sp, norma).Percorso("Dati/Sezione pilastro [cm]"), 0);
    tee.Angolo = 90;
    m.EditorTipologie.Modifica(tipo, tee);
    sp.xy_width = 60, sp.xy_height = 30;
    EXPECT_EQ(SezionePilastroNodo(sp, m), "T80: 60.0 × 80.0, nodo su 60.0 × 30.0");
}

// The joint's window on a composite column: Lx and Ly to the tenth of a cm
// as the sheets print the column (a CHS 406.4 read "41"), and a section row
// naming the steel, its kind and the concrete's outline, which no
// composite type had; a concrete rectangle keeps none; an I in a filled
// tube names the tube and its wall. The node's sides are
// those the node records take from the type (a circle's D1 both ways, a
// type turned by 90° its sides swapped). Sizes from data/steel_profiles_*.csv
// (nodo_composto_finestra.py).
TEST(NodiVerifica, SezioneCompostaNellaFinestraDelNodo)
{
    auto& t = EsempioNodiV();
    ASSERT_TRUE(t.E->Riuscito);
    const auto nodo = LeggiNodiV(t.Uno.Base).at(13);
    ASSERT_GT(nodo.NumPilInf, 0);
    auto& m = t.E->Modello;
    const auto norma = NormaRisultatiModello(m);
    const int tipo = m.GestioneAste.getAstaGlob(nodo.NumPilInf).Sezione;
    ASSERT_GE(tipo, 1);
    struct TRipristino {
        vantor2::TEditorTipologieDialog& e;
        int tipo;
        vantor2::TSezione prima;
        ~TRipristino() { e.Modifica(tipo, prima); }
    } ripristino{m.EditorTipologie, tipo, m.EditorTipologie.Tipologia(tipo)};
    struct TCaso {
        char Forma;
        const char* Nome;
        float D1, D2, D3, Angolo, Lx, Ly;
        const char *TestoLx, *TestoLy, *Sezione;   // no section row when empty
    };
    const TCaso casi[] = {
        {'R', "R30x50", 30, 50, 0, 0, 30, 50, "30.0", "50.0", ""},
        {'K', "HE 200 B", 40, 40, 0, 0, 40, 40, "40.0", "40.0",
         "HE 200 B, profilo a I completamente rivestito di calcestruzzo: 40.0 × 40.0, nodo su 40.0 × 40.0"},
        {'K', "CHS 406.4x10", 40.64f, 0, 0, 0, 40.64f, 40.64f, "40.64", "40.64",
         "CHS 406.4x10, tubo circolare riempito di calcestruzzo: Ø 40.64, nodo su 40.64 × 40.64"},
        {'K', "RHS 300x200x10", 30, 20, 0, 90, 20, 30, "20.0", "30.0",
         "RHS 300x200x10 HF, tubo rettangolare riempito di calcestruzzo: 20.0 × 30.0, nodo su 20.0 × 30.0"},
        // An I in a filled tube: the tube and its wall, by the catalogue's
        // name where it has those sizes; a wall it lacks by its sizes only.
        {'K', "HE 200 B", 40.64f, 0, 1.0f, 0, 40.64f, 40.64f, "40.64", "40.64",
         "HE 200 B, profilo a I in un tubo circolare riempito di calcestruzzo: tubo CHS 406.4x10 Ø 40.64 sp. 1.0, "
         "nodo su 40.64 × 40.64"},
        {'K', "HE 200 B", 40.64f, 0, 0.95f, 0, 40.64f, 40.64f, "40.64", "40.64",
         "HE 200 B, profilo a I in un tubo circolare riempito di calcestruzzo: tubo Ø 40.64 sp. 0.95, "
         "nodo su 40.64 × 40.64"},
    };
    for (const auto& c : casi) {
        vantor2::TSezione s = ripristino.prima;
        s.Forma = static_cast<uint8_t>(c.Forma), s.Nome = c.Nome;
        s.D[1] = c.D1, s.D[2] = c.D2, s.D[3] = c.D3, s.Angolo = c.Angolo;
        m.EditorTipologie.Modifica(tipo, s);
        auto n = nodo;
        n.xy_width = c.Lx, n.xy_height = c.Ly;
        const auto r = RisultatiNodoStrutturale(n, norma, &m);
        auto valore = [&](const std::string& p) {
            const int k = r.Percorso(p);
            return k < 0 ? std::string("(assente)") : r.Righe[static_cast<std::size_t>(k)].Valore;
        };
        EXPECT_EQ(valore("Dati/Lx [cm]"), c.TestoLx) << c.Nome;
        EXPECT_EQ(valore("Dati/Ly [cm]"), c.TestoLy) << c.Nome;
        EXPECT_EQ(valore("Dati/Sezione pilastro [cm]"), *c.Sezione ? c.Sezione : "(assente)") << c.Nome;
    }
}

// Through the check run: a joint whose column below left no bars at its
// head in its record (nor does the column above stand in) has its vertical
// bars unread: the joint is not passed, the record keeps no figure and the
// log says why.
TEST(NodiVerifica, BarreDelPilastroNonLeggibiliNelNodo)
{
    auto& t = EsempioNodiV();
    ASSERT_TRUE(t.E->Riuscito);
    const auto nodo = LeggiNodiV(t.Uno.Base).at(13);
    ASSERT_GT(nodo.NumPilInf, 0);
    auto& cod = t.E->Modello.DatiGenModello.StrutturaDatiGenerali.Codici;
    struct TRipristino {
        nubrel::TCodiciModello& c;
        nubrel::TCodiciModello prima;
        ~TRipristino() { c = prima; }
    } ripristino{cod, cod};
    cod.Normativa = vantor::TNormativa::Eurocodici;
    cod.ClasseDuttilita = 1;
    const std::string base = CopiaCartellaNodiV(fs::path(t.Uno.Base).parent_path(), "nodi_barre_ignote");
    checkdata::ImpostaNomeFileTmp(base);
    {
        auto c = std::make_unique<checkdata::TColonna>();
        const int64_t nc = checkdata::TColonna::FileSize();
        int trovate = 0;
        for (int64_t k = 0; k < nc; ++k) {
            c->FileRead(k);
            bool sua = false;
            for (int i = 1; i <= c->Aste.Conta(); ++i)
                sua = sua || c->Aste.Id[static_cast<std::size_t>(i)].Glob == nodo.NumPilInf ||
                      c->Aste.Id[static_cast<std::size_t>(i)].Glob == nodo.NumPilSup;
            if (!sua)
                continue;
            // The head of the one below and the foot of the one above.
            auto pf = c->Mat_CA.PreFle(0);
            for (std::size_t j : {std::size_t{0}, std::size_t{2}}) {
                const TArmInSezTrasv vuota;
                std::memcpy(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * j, &vuota, 96);
            }
            c->FileWrite(k);
            ++trovate;
        }
        ASSERT_GE(trovate, 1);
    }
    TRisorseVerifica r(t.E->Modello, base + ".calcolazione", 0, TTipoFaseVerifica::FaseVerNodiStru);
    auto n = std::make_unique<checkdata::TNodoStru>(nodo);
    n->Confinamento_Slu = {};
    VerificaNodoStrutturaleModello(*n, r);
    const auto& b = n->Confinamento_Slu;
    ASSERT_TRUE(b.Eseguita);
    EXPECT_EQ(+b.Arm.CodeSnt_Y, ErroreNodoBarreNonVerificabili);
    EXPECT_FLOAT_EQ(+b.Arm.SigNt_Y, 10000.0f);
    EXPECT_FALSE(b.EsitoVerifiche());
    EXPECT_EQ(+n->EsitoVerifica, +checkdata::EV_KO);
    TGiornaleVerifiche g;
    VisualizzaErroriNodoStru(*n, g);
    EXPECT_NE(g.Testo().find("Barre verticali del pilastro nel nodo non verificabili per questa sezione."),
              std::string::npos)
        << g.Testo();
}
