// The laps and feet of the column lines of the frame and the plinths
// examples against the rule their sheets print, worked by hand: a lap runs
// max(60 fi, l0) past the joint, a foot develops max(40 fi, lbd) below the
// column's foot, and a leg is a bend only with 5 fi of straight past it
// (EN 1992-1-1 8.4.1 Fig. 8.1, 8.4.4, 8.7.3; columns cast upright are in
// good bond, Fig. 8.2 a); a column on a plinth stands on the plinth's
// starters, anchored and lapped by the same rule, as a bar the storey below
// does not continue stands on a starter anchored into it (8.4.4). Figures:
// riferimenti/pilastrate_ancoraggi.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <span>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UDistintaFerri.h"
#include "checks/bars/UDistinteFerri.h"
#include "checks/bars/UFerriPilastrata.h"
#include "checks/bars/USezioniPilastrata.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "drawings/EsempioDisegni.h"
#include "drawings/fondazioni/UDisegnoPlinti.h"
#include "drawings/pilastrate/UGraficizzazione_Pilastrata.h"
#include "platform/vantor/Dxfreaderd.h"

namespace fs = std::filesystem;

namespace pilastrate_ancoraggi {

namespace {

// How far above its foot a lap keeps clear of a piece's foot critical
// zone lcr: lcr where its clear height holds both zones and the lap `l`
// (cm), else 0.
double Alzata(const checks::TPezzoPilastrata& p, double l)
{
    const double lcr = p.ZonaCritica, netta = p.ZTesta - p.ZPiede - std::max(0.0f, p.HTraveTesta);
    return lcr > 0 && 2 * lcr + l <= netta + 1e-3 ? lcr : 0;
}

// lb,rqd of a bar in good bond (EN 1992-1-1 (8.3), eta1 = eta2 = 1), mm;
// fyk and fctk in MPa.
double LbRqd(double fi, double fyk, double fctk) { return fi / 4 * (fyk / 1.15) / (2.25 * fctk / 1.5); }
// max(40 fi, lbd) and max(60 fi, l0) of a straight bar, alpha = 1, cm.
double Ancoraggio(double fi, double fyk, double fctk)
{
    const double lb = LbRqd(fi, fyk, fctk);
    return std::max({40 * fi, lb, 0.3 * lb, 10 * fi, 100.0}) / 10;
}
double Sovrapposizione(double fi, double fyk, double fctk)
{
    const double lb = LbRqd(fi, fyk, fctk);
    return std::max({60 * fi, 1.5 * lb, 0.45 * lb, 15 * fi, 200.0}) / 10;
}

} // namespace

class AncoraggiPilastrate : public ::testing::TestWithParam<const char*> {};
TEST_P(AncoraggiPilastrate, SovrapposizioniPiediEGambe)
{
    // C25/30 (fctk,0.05 1.7955 MPa) and B450C, the examples' materials.
    EXPECT_NEAR(Ancoraggio(14, 450, 1.795475), 56.0, 1e-9);
    EXPECT_NEAR(Sovrapposizione(14, 450, 1.795475), 84.0, 1e-9);
    EXPECT_NEAR(Ancoraggio(20, 450, 1.795475), 80.0, 1e-9);
    EXPECT_NEAR(Sovrapposizione(20, 450, 1.795475), 120.0, 1e-9);
    EXPECT_NEAR(LbRqd(20, 450, 1.795475), 726.5, 0.05);

    auto& e = esempio_disegni::EsempioCalcolato(GetParam());
    const auto nome = checkdata::NomeFileLavoro(".Pilastrate");
    const int n = static_cast<int>(fs::file_size(nome) / checks::DimRecordPilastrata);
    ASSERT_GT(n, 0);
    std::ifstream in(nome, std::ios::binary);
    checkdata::TColonna::FileApri(false);
    int giunti = 0, piedi = 0, gambe = 0, riprese = 0, richiami = 0, alzate = 0;
    double lapMin = 1e9, piedeMin = 1e9, gambaMin = 1e9, ripresaMin = 1e9, richiamoMin = 1e9;
    // The plinths' starters by fixed line, as their sheets lay them.
    std::map<int, std::vector<drawings::fondazioni::TRipresaPlinto>> ripreseFilo;
    {
        namespace P = checkdata::plinto;
        std::ifstream pl(checkdata::NomeFileLavoro(".Plinti"), std::ios::binary);
        std::vector<uint8_t> rp(P::Dimensione);
        while (pl.read(reinterpret_cast<char*>(rp.data()), static_cast<std::streamsize>(rp.size()))) {
            if (rp[P::Esito] != checkdata::EV_OK) continue;
            const auto m = drawings::fondazioni::MaterialiPlintoDaModello(e.Modello, std::span<const uint8_t>(rp));
            int32_t filo = 0;
            std::memcpy(&filo, &rp[2], 4);
            if (!m.Riprese.empty()) ripreseFilo[filo] = m.Riprese;
        }
    }
    for (int r = 0; r < n; ++r) {
        std::array<uint8_t, checks::DimRecordPilastrata> rec{};
        in.read(reinterpret_cast<char*>(rec.data()), static_cast<std::streamsize>(rec.size()));
        checks::TPilastrataDis dis;
        checks::CostruisciPilastrata(e.Modello, rec, dis, checks::OpzioniFerriPilastrataPreferenze());
        // A line on a plinth: its plinth lays starters anchored below the
        // top by max(40 fi, lbd) (straight and foot) and lapped above it by
        // max(60 fi, l0); the line's first bars start at its foot.
        const bool suPlinto = dis.Nodi.front().Plinto && dis.Pil.front().Mat.fyk > 0 && !dis.Pil.front().Esistente;
        if (suPlinto) {
            const auto& p = dis.Pil.front();
            const double fyk = p.Mat.fyk / 10, fctk = p.Mat.fctk / 10;
            // Class B, 50 cm columns, clear height 270 cm.
            EXPECT_NEAR(p.ZonaCritica, 50, 1e-3) << "pilastrata " << r + 1;
            const auto it = ripreseFilo.find(dis.Filo);
            ASSERT_TRUE(it != ripreseFilo.end()) << "pilastrata " << r + 1 << " senza riprese nel plinto";
            for (const auto& q : it->second) {
                ++riprese;
                const double a = Ancoraggio(q.fi, fyk, fctk), l = Sovrapposizione(q.fi, fyk, fctk);
                ripresaMin = std::min({ripresaMin, (q.Dentro + q.Piede) / a, q.Sopra / l});
                EXPECT_GE(q.Dentro + q.Piede, a - 0.01) << "pilastrata " << r + 1;
                EXPECT_NEAR(q.Sopra, Alzata(p, l) + l, 0.01) << "pilastrata " << r + 1;
                alzate += Alzata(p, l) > 0;
                if (q.Piede > 0) EXPECT_GE(q.Piede, 5 * q.fi / 10.0 - 0.01) << "pilastrata " << r + 1;
                // Where the column's bars stand: its cover, its stirrup and
                // half the bar inside its faces.
                EXPECT_NEAR(q.Asse, p.Cop + p.Staffe.Dia / 10.0 + q.fi / 20.0, 1e-4) << "pilastrata " << r + 1;
            }
        }
        for (std::size_t b = 0; b < dis.Ferri.size(); ++b) {
            const auto& f = dis.Ferri[b];
            std::size_t i = 0;
            while (i + 1 < dis.Pil.size() && dis.Pil[i].Piano != dis.FerriPiano[b])
                ++i;
            const auto& p = dis.Pil[i];
            if (p.Esistente || !(p.Mat.fyk > 0))
                continue;
            const double fyk = p.Mat.fyk / 10, fctk = p.Mat.fctk / 10; // daN/cm2 to MPa
            float zmin = 1e30f, zmax = -1e30f;
            for (int k = 1; k <= f.Nv; ++k) {
                const auto& v = f.Vertici[static_cast<std::size_t>(k)];
                zmin = std::min(zmin, v.y);
                zmax = std::max(zmax, v.y);
            }
            // The legs: horizontal segments.
            double gambaPiede = 0;
            for (int k = 1; k < f.Nv; ++k) {
                const auto& a = f.Vertici[static_cast<std::size_t>(k)];
                const auto& c = f.Vertici[static_cast<std::size_t>(k + 1)];
                if (std::fabs(a.y - c.y) > 0.01f)
                    continue;
                const double g = std::fabs(c.x - a.x);
                ++gambe;
                gambaMin = std::min(gambaMin, g / (f.fi / 10.0));
                EXPECT_GE(g, 5 * f.fi / 10.0 - 0.01) << "pilastrata " << r + 1 << " ferro " << b + 1;
                if (std::fabs(a.y - zmin) < 0.01f)
                    gambaPiede = g;
            }
            const bool sotto = i > 0 && dis.Pil[i - 1].Mat.fyk > 0 && !p.Interrotta && !dis.Pil[i - 1].Esistente;
            const bool sopra = i + 1 < dis.Pil.size() && dis.Pil[i + 1].Mat.fyk > 0 && !dis.Pil[i + 1].Interrotta &&
                               !dis.Pil[i + 1].Esistente;
            // A lap up into the piece above, or down into the piece below.
            auto lap = [&](double oltre, const checks::TPezzoPilastrata& altro) {
                const double l = std::max(Sovrapposizione(f.fi, fyk, fctk),
                                          Sovrapposizione(f.fi, altro.Mat.fyk / 10, altro.Mat.fctk / 10));
                ++giunti;
                lapMin = std::min(lapMin, oltre / l);
                EXPECT_GE(oltre, l - 0.01) << "pilastrata " << r + 1 << " ferro " << b + 1 << ": " << f.Num
                                           << "\xC3\xB8" << int(f.fi);
            };
            if (sopra && zmax > p.ZTesta + 0.01f)
                lap(zmax - p.ZTesta, dis.Pil[i + 1]);
            // A bar of this piece reaching down into the one below is a
            // starter: anchored there from the floor by the longer
            // anchorage of the two pieces, lapped here with the bars of its
            // diameter that stand on the floor or above it.
            if (sotto && zmin < p.ZPiede - 0.01f) {
                const auto& q = dis.Pil[i - 1];
                const double a = std::max(Ancoraggio(f.fi, fyk, fctk), Ancoraggio(f.fi, q.Mat.fyk / 10, q.Mat.fctk / 10));
                ++richiami;
                richiamoMin = std::min(richiamoMin, (p.ZPiede - zmin) / a);
                EXPECT_LT(zmax, p.ZTesta) << "pilastrata " << r + 1 << " ferro " << b + 1;
                EXPECT_GE(p.ZPiede - zmin, a - 0.01) << "pilastrata " << r + 1 << " ferro " << b + 1;
                float piede = p.ZPiede;
                for (std::size_t c = 0; c < dis.Ferri.size(); ++c) {
                    const auto& g = dis.Ferri[c];
                    if (c == b || dis.FerriPiano[c] != dis.FerriPiano[b] || g.fi != f.fi)
                        continue;
                    float z = 1e30f;
                    for (int k = 1; k <= g.Nv; ++k)
                        z = std::min(z, g.Vertici[static_cast<std::size_t>(k)].y);
                    if (z >= p.ZPiede - 0.01f)
                        piede = std::max(piede, z);
                }
                lap(zmax - piede, p);
            }
            // The foot in the foundation: straight below the column's foot
            // and its leg together.
            // On a plinth: from the lap on its starters, past the foot
            // critical zone where the clear height holds both zones and the
            // lap (the laps between storeys' rule), else at the foot.
            if (suPlinto && i == 0)
                EXPECT_NEAR(zmin, p.ZPiede + Alzata(p, Sovrapposizione(f.fi, fyk, fctk)), 0.01)
                    << "pilastrata " << r + 1 << ": ferri nel plinto e riprese";
            if (!sotto && zmin < p.ZPiede - 0.01f) {
                const double sviluppo = (p.ZPiede - zmin) + gambaPiede, a = Ancoraggio(f.fi, fyk, fctk);
                ++piedi;
                piedeMin = std::min(piedeMin, sviluppo / a);
                EXPECT_GE(sviluppo, a - 0.01) << "pilastrata " << r + 1 << " ferro " << b + 1;
            }
        }
    }
    checkdata::TColonna::FileChiudi();
    EXPECT_GT(giunti, 0);
    // Every column foot of both examples stands on a plinth of its own.
    EXPECT_GT(riprese, 0);
    // Every starter of both examples laps past a 50 cm critical zone
    // (class B, clear height 270 cm).
    EXPECT_EQ(alzate, riprese);
    std::printf("%s: %d sovrapposizioni (min %.3f), %d piedi (min %.3f), %d gambe (min %.2f diametri), "
                "%d riprese (min %.3f), %d richiami (min %.3f)\n",
                GetParam(), giunti, lapMin, piedi, piedeMin, gambe, gambaMin, riprese, ripresaMin, richiami,
                richiamoMin);
}
INSTANTIATE_TEST_SUITE_P(Esempi, AncoraggiPilastrate, ::testing::Values("esempio.mvq", "esempio_plinti.mvq"));

// The steel in the plinths counted once: the starters' metres per
// diameter, and the metres the column lines no longer take down into the
// plinth (the same lines built without the plinth's mark), both by hand in
// riferimenti/pilastrate_ancoraggi.py.
struct TRipreseEsempio {
    const char* nome;
    std::map<int, double> riprese, piedi; // m per diameter
};
class RipresePlinti : public ::testing::TestWithParam<TRipreseEsempio> {};
TEST_P(RipresePlinti, UnaSolaVoltaNelComputo)
{
    const auto& c = GetParam();
    auto& e = esempio_disegni::EsempioCalcolato(c.nome);
    checkdata::ImpostaNomeFileTmp(e.Base);
    const auto nome = checkdata::NomeFileLavoro(".Pilastrate");
    const int n = static_cast<int>(fs::file_size(nome) / checks::DimRecordPilastrata);
    std::ifstream in(nome, std::ios::binary);
    checkdata::TColonna::FileApri(false);
    const auto o = checks::OpzioniFerriPilastrataPreferenze();
    std::map<int, double> tolti;
    auto somma = [](const checks::TPilastrataDis& dis, std::map<int, double>& m, double segno) {
        for (const auto& f : dis.Ferri)
            for (int k = 1; k < f.Nv; ++k) {
                const auto &a = f.Vertici[static_cast<std::size_t>(k)], &b = f.Vertici[static_cast<std::size_t>(k + 1)];
                m[f.fi] += segno * f.Num * std::hypot(b.x - a.x, b.y - a.y) / 100.0;
            }
    };
    for (int r = 0; r < n; ++r) {
        std::array<uint8_t, checks::DimRecordPilastrata> rec{};
        in.read(reinterpret_cast<char*>(rec.data()), static_cast<std::streamsize>(rec.size()));
        checks::TPilastrataDis dis;
        checks::CostruisciPilastrata(e.Modello, rec, dis, o);
        somma(dis, tolti, -1);
        dis.Nodi.front().Plinto = false;
        checks::GeneraFerriPilastrata(dis, o);
        somma(dis, tolti, 1);
    }
    checkdata::TColonna::FileChiudi();
    std::map<int, double> riprese;
    namespace P = checkdata::plinto;
    std::ifstream pl(checkdata::NomeFileLavoro(".Plinti"), std::ios::binary);
    std::vector<uint8_t> rp(P::Dimensione);
    drawings::fondazioni::TModExpDxfReader w;
    while (pl.read(reinterpret_cast<char*>(rp.data()), static_cast<std::streamsize>(rp.size()))) {
        if (rp[P::Esito] != checkdata::EV_OK) continue;
        const auto m = drawings::fondazioni::MaterialiPlintoDaModello(e.Modello, std::span<const uint8_t>(rp));
        // The sheet bills them: its lengths with and without them differ by them.
        drawings::fondazioni::TLunghezzeFerriPlinto con{}, senza{};
        drawings::fondazioni::DisegnaPlintoCaricato(w, rp, 1, m, con);
        auto m0 = m;
        m0.Riprese.clear();
        drawings::fondazioni::DisegnaPlintoCaricato(w, rp, 1, m0, senza);
        for (int k = 1; k <= 40; ++k)
            if (con[static_cast<std::size_t>(k)] != senza[static_cast<std::size_t>(k)])
                riprese[k] += (con[static_cast<std::size_t>(k)] - senza[static_cast<std::size_t>(k)]) / 100.0;
    }
    for (auto& [fi, l] : tolti)
        if (std::fabs(l) < 1e-6) l = 0;
    std::erase_if(tolti, [](const auto& x) { return x.second == 0; });
    EXPECT_EQ(riprese.size(), c.riprese.size());
    for (const auto& [fi, l] : c.riprese) EXPECT_NEAR(riprese[fi], l, 1e-3) << "riprese diametro " << fi;
    EXPECT_EQ(tolti.size(), c.piedi.size());
    for (const auto& [fi, l] : c.piedi) EXPECT_NEAR(tolti[fi], l, 1e-3) << "piedi diametro " << fi;
}
INSTANTIATE_TEST_SUITE_P(Esempi, RipresePlinti,
                         ::testing::Values(TRipreseEsempio{"esempio.mvq", {{12, 367.20}}, {{12, 222.48}}},
                                           TRipreseEsempio{"esempio_plinti.mvq",
                                                           {{12, 340.0}, {16, 33.60}},
                                                           {{12, 206.0}, {16, 18.24}}}));

} // namespace pilastrate_ancoraggi

namespace pilastrate_ancoraggi {

// The ties the bill lists for the columns of the lines are the rows their
// sheets draw, line by line: the blocks cut along the laps and the ties
// through the joints the joint check asks for, each row every hoop and tie
// of the section, and the code's cross-ties of the critical zones and of
// the joints' rows (frame example 3 047 before, 4 027 now: 980 cross-ties
// in its 182 joint rows; plinths 3 163, then 4 223), and the joints' own
// where their check designed more legs than the rows gave (the sheet
// writes them on each joint's zone: frame 4 245 with 218 of them, plinths
// 4 523 with 300; frame 4 123 with 166, plinths 4 467, once the column ends
// read their response-curve moments on the line between stations); a row where two zones meet is one tie. In the plinths example the laps of its
// 16 mm bars add some. Frame line 1 by hand: riferimenti/pilastrate_staffe.py.
TEST_P(AncoraggiPilastrate, StaffeDelleSovrapposizioniInDistinta)
{
    auto& e = esempio_disegni::EsempioCalcolato(GetParam());
    checkdata::ImpostaNomeFileTmp(e.Base);
    const auto nome = checkdata::NomeFileLavoro(".Pilastrate");
    const int n = static_cast<int>(fs::file_size(nome) / checks::DimRecordPilastrata);
    int64_t attese = 0, aggiunte = 0;
    int righePrima = 0, giuntiConLegature = 0;
    {
        std::ifstream in(nome, std::ios::binary);
        checkdata::TColonna::FileApri(false);
        auto c = std::make_unique<checkdata::TColonna>();
        for (int r = 0; r < n; ++r) {
            std::array<uint8_t, checks::DimRecordPilastrata> rec{};
            in.read(reinterpret_cast<char*>(rec.data()), static_cast<std::streamsize>(rec.size()));
            checks::TPilastrataDis dis;
            checks::CostruisciPilastrata(e.Modello, rec, dis, checks::OpzioniFerriPilastrataPreferenze());
            // The line's sheet, read back: one stirrup line a row.
            int disegnate = 0, contate = 0, legatureNodoDisegnate = 0, legatureNodo = 0;
            {
                vantor::TDXFReaderD dxf;
                drawings::TContestoDisegno ctx;
                drawings::TGraficizzazioneEntita g{ctx, drawings::TControlloDxf(dxf)};
                checks::TPilastrataDis d;
                drawings::TTabellaColonnePilastrata tab;
                drawings::DisegnaPilastrate(g, e.Modello, r, d, tab);
                const auto liv = checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_STAFFE);
                for (const auto& en : dxf.Disegno().entita) {
                    disegnate += en.tipo == vantor::DxfTipo::Linea && en.layer == liv;
                    // A joint zone's "Ø10/8 + 2 legature": the ties its
                    // rows add for the legs its check designed.
                    const auto piu = en.testo.find(" + ");
                    if (piu != std::string::npos && en.testo.find(" legatur", piu) != std::string::npos)
                        legatureNodoDisegnate += std::stoi(en.testo.substr(piu + 3));
                }
            }
            int64_t linea = 0;
            for (int j = 0; j < dis.NumPil(); ++j) {
                const auto& p = dis.Pil[static_cast<std::size_t>(j)];
                if (p.NumColonna <= 0)
                    continue;
                // The rows the elevation draws, zone by zone, and where
                // two zones meet the level counted once.
                const auto zone = checks::CalcolaZoneStaffePilastro(dis, j);
                std::vector<float> livelli;
                for (const auto& z : zone)
                    for (int k = 0; k < z.Righe(); ++k)
                        livelli.push_back(z.Inizio + k * z.Passo);
                std::sort(livelli.begin(), livelli.end());
                EXPECT_EQ(std::adjacent_find(livelli.begin(), livelli.end(),
                                             [](float a, float b) { return b - a < 0.5f; }),
                          livelli.end())
                    << "line " << r + 1 << " piece " << j + 1 << ": two ties at one level";
                int blocchi = 0, nodo = 0;
                for (const auto& z : zone)
                    (z.Nodo ? nodo : blocchi) += z.Righe();
                if (r == 0 && std::string(GetParam()) == "esempio.mvq")
                    righePrima += blocchi + nodo;
                contate += blocchi + nodo;
                linea += static_cast<int64_t>(blocchi + nodo) * p.Staffe.NumStafSez;
                for (const auto& l : checks::LegatureZoneCritichePilastro(dis, j, e.Modello))
                    linea += l.Numero;
                for (const bool piede : {false, true}) {
                    const auto barre = checks::LeggiArmaturaSezionePilastro(dis, j, piede ? 2 : 0);
                    const auto n = checks::LegatureNodoPilastro(dis, j, barre, e.Modello, piede).size();
                    legatureNodo += static_cast<int>(n);
                    giuntiConLegature += n > 0;
                }
                aggiunte += static_cast<int64_t>(checks::StaffeSovrapposizioniPilastro(dis, j)) * p.Staffe.NumStafSez;
            }
            EXPECT_EQ(disegnate, contate) << "line " << r + 1;
            EXPECT_EQ(legatureNodoDisegnate, legatureNodo) << "line " << r + 1;
            attese += linea;
        }
        checkdata::TColonna::FileChiudi();
    }
    checks::CreaDistinteFerri(const_cast<nubrel::TInputMovra&>(e.Modello), nullptr);
    int64_t distinta = 0;
    for (const auto& d : checkdata::LeggiDistintaFerri())
        if (d.TipoFerro == checkdata::TDF_StafColonna)
            distinta += d.Ferro.Num;
    std::printf("%s: column ties listed %lld, drawn %lld, along the laps %lld\n", GetParam(),
                static_cast<long long>(distinta), static_cast<long long>(attese), static_cast<long long>(aggiunte));
    EXPECT_EQ(distinta, attese);
    // riferimenti/pilastrate_ancoraggi.py: none where every lap is of
    // 12 or 14 mm bars; 20 in the plinths example, its 16 mm bars lapping in
    // four first-storey columns with one hoop a row (80 while the column
    // ends read their response-curve moments as the larger station: three a
    // row there and four second-storey columns lapping too; 92 before the
    // seismic corners gave the corner lines 1 and 7 24Ø14 in storey 1;
    // 52 with the laps on the plinths' starters inside the foot critical
    // zone and a tie twice where two zones met).
    EXPECT_EQ(aggiunte, std::string(GetParam()) == "esempio_plinti.mvq" ? 20 : 0);
    // riferimenti/pilastrate_staffe.py: frame line 1, three storeys.
    if (std::string(GetParam()) == "esempio.mvq")
        EXPECT_EQ(righePrima, 96);
    // The joints whose check designed more legs than their rows gave: 14 of
    // the frame example's 27 (riferimenti/pilastrate_bracci_nodo.py; 18
    // while the column ends read their response-curve moments as the larger
    // station), each written on its sheet with the ties it adds (before
    // those were drawn, none).
    if (std::string(GetParam()) == "esempio.mvq")
        EXPECT_EQ(giuntiConLegature, 14);
    std::printf("%s: joints adding cross-ties %d\n", GetParam(), giuntiConLegature);
}

} // namespace pilastrate_ancoraggi

