// The damage-limit chord rotations of the linear assessment (the drift
// check's element road): the yield chord rotation θy of columns, jacketed
// columns and walls by hand (riferimenti/rotazioni_sld_pga.py), the node
// rows of a pier between openings, and a small existing building with a
// wall line of two walls, a wall with a window and a wall of generic shape
// through the road: the demand of a pier from the solver's displacements,
// the outcome counts and the capacity PGA of the elements that fail; the
// members the road leaves out (steel, composite columns, walls of the
// design layout) counted apart; a beam end with FRP strips on its
// strengthened section; an FRP-wrapped column keeping its θy; the check
// records of a run made again in a folder that holds an earlier run's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/pga/UPassoPGA.h"
#include "calcrun/pga/UPassoPGA_Pareti.h"
#include "calcrun/pga/UPassoPGA_SLD.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Eventi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Materiali.h"

namespace fs = std::filesystem;
using namespace calcrun;

namespace {

// θy by hand (C8.7.2.7a beams and columns, C8.7.2.8a walls): φy 1/cm,
// lengths cm, db mm, fc and fy daN/cm²; the formulas in m and MPa.
double ThetaYAMano(bool travePilastro, double phiY, double Lv, double h, double db, double fc, double fy)
{
    const double phi = phiY * 100, L = Lv / 100, H = h / 100, d = db / 1000;
    const double aderenza = 0.13 * phi * d * (fy / 10) / std::sqrt(fc / 10);
    return travePilastro ? phi * L / 3 + 0.0013 * (1 + 1.5 * H / L) + aderenza
                         : phi * L / 3 + 0.002 * (1 - 0.125 * L / H) + aderenza;
}

float SingleSLD(const uint8_t* e, std::size_t o)
{
    float f = 0;
    std::memcpy(&f, e + o, sizeof f);
    return f;
}

} // namespace

// The hand formula of the test against the script's figures.
TEST(RotazioniSLDPGA, ThetaYDelloScript)
{
    struct TCaso {
        const char* nome;
        bool travePilastro;
        double phiY, Lv, h, db, fc, fy, fattore, atteso;
    };
    const TCaso casi[] = {
        {"pilastro", true, 1.0e-4, 150, 40, 14, 150, 3300, 1.0, 8.3707425318e-03},
        {"pilastro incamiciato", true, 6.5e-5, 150, 60, 14, 150, 3300, 0.9, 5.7041843811e-03},
        {"parete", false, 9.0e-6, 420, 500, 12, 150, 3300, 1.0, 3.1696287096e-03},
        {"trave", true, 4.8e-5, 225, 50, 14, 150, 3300, 1.0, 6.0776897486e-03},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        EXPECT_NEAR(k.fattore * ThetaYAMano(k.travePilastro, k.phiY, k.Lv, k.h, k.db, k.fc, k.fy), k.atteso,
                    1e-13);
    }
    // The routine of the road gives the same for the wall of the script.
    const double t = checks::RotazioneSnervamento(false, false, 12, 150, 3300, 500, 420, 9.0e-6, 0);
    EXPECT_NEAR(t, 3.1696287096e-03, 1e-13);
    EXPECT_NEAR(t / (0.21 / 120), 1.811216, 1e-6);
}

// A 400 x 300 cm wall in 100 cm squares with a window 200 cm wide from
// 100 to 200 cm up: the pier at its start (0..100 along it, free between
// 100 and 200) has the nodes it shares with the wall below and above it as
// its rows; a pier over the wall's base takes the base row.
TEST(RotazioniSLDPGA, RigheDelMaschio)
{
    corlin::TSefInput sef;
    sef.Nodi.assign(1, {});
    // Node (i, j) at x = 100 i, z = 100 j: number 1 + i + 5 j.
    for (int j = 0; j <= 3; ++j)
        for (int i = 0; i <= 4; ++i) {
            corlin::TSefNodo n;
            n.X = 100.0 * i;
            n.Z = 100.0 * j;
            sef.Nodi.push_back(n);
        }
    sef.NumNodi = static_cast<int32_t>(sef.Nodi.size()) - 1;
    corlin::TSefPiastra g;
    const auto nodo = [](int i, int j) { return 1 + i + 5 * j; };
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i) {
            if (j == 1 && (i == 1 || i == 2))
                continue; // the window
            corlin::TElemPiastra e;
            e.Nodi = {nodo(i, j), nodo(i + 1, j), nodo(i + 1, j + 1), nodo(i, j + 1)};
            g.Elementi.push_back(e);
        }
    g.NumElementi = static_cast<int32_t>(g.Elementi.size()) - 1;
    sef.Piastre.push_back(g);
    sef.NumPiastre = 1;
    corlin::TNodiEstremiMuroGruppo bordo;
    for (int i = 0; i <= 4; ++i) {
        bordo.NodiSotto.push_back(nodo(i, 0));
        bordo.NodiSopra.push_back(nodo(i, 3));
    }
    const vantor::TPoint3DS p1{0, 0, 0}, p2{400, 0, 0};
    const auto r = RigheMaschioParete(sef, 1, &bordo, p1, p2, 0, 100, 100, 200);
    EXPECT_EQ(r.Sotto, (std::vector<int32_t>{nodo(0, 1), nodo(1, 1)}));
    EXPECT_EQ(r.Sopra, (std::vector<int32_t>{nodo(0, 2), nodo(1, 2)}));
    // The pier beyond the window; and the whole wall as one strip: its rows
    // are the wall's border rows.
    const auto dopo = RigheMaschioParete(sef, 1, &bordo, p1, p2, 300, 400, 100, 200);
    EXPECT_EQ(dopo.Sotto, (std::vector<int32_t>{nodo(3, 1), nodo(4, 1)}));
    EXPECT_EQ(dopo.Sopra, (std::vector<int32_t>{nodo(3, 2), nodo(4, 2)}));
    const auto piena = RigheMaschioParete(sef, 1, &bordo, p1, p2, 0, 400, 0, 300);
    EXPECT_EQ(piena.Sotto, bordo.NodiSotto);
    EXPECT_EQ(piena.Sopra, bordo.NodiSopra);
    // No group, or no strip: no rows, never a crash.
    EXPECT_TRUE(RigheMaschioParete(sef, 2, &bordo, p1, p2, 0, 100, 100, 200).Sotto.empty());
    EXPECT_TRUE(RigheMaschioParete(sef, 1, &bordo, p1, p1, 0, 100, 100, 200).Sopra.empty());
}

namespace {

struct TVoceSLDParete {
    bool Eseguita = false, Esito = false;
    float Comb = 0, N = 0, Domanda = 0, Capacita = 0, Rapporto = 0, Lv = 0, PhiY = 0, ThetaY = 0;
};

TVoceSLDParete LeggiVoceSLDParete(const checkdata::TPareteReg& b, int pezzo, int estremo)
{
    using namespace checks::PezzoPareteCA;
    const uint8_t* e = b.data() + checkdata::TPareteReg::OffSez(pezzo);
    TVoceSLDParete v;
    v.Eseguita = e[RotazioneEseguita] == 1;
    v.Esito = e[RotazioneEsito] == 1;
    const std::size_t o = estremo == 0 ? Rotazione0 : Rotazione1;
    v.Comb = SingleSLD(e, o);
    v.N = SingleSLD(e, o + 4);
    v.Domanda = SingleSLD(e, o + 12);
    v.Capacita = SingleSLD(e, o + 16);
    v.Rapporto = SingleSLD(e, o + 20);
    v.Lv = SingleSLD(e, o + 24);
    v.PhiY = SingleSLD(e, o + 32);
    v.ThetaY = SingleSLD(e, o + 40);
    return v;
}

std::vector<std::unique_ptr<checkdata::TParete>> LeggiPareti()
{
    std::vector<std::unique_ptr<checkdata::TParete>> v;
    checkdata::TParete::FileApri(false);
    for (int64_t i = 0; i < checkdata::TParete::FileSize(); ++i) {
        auto p = std::make_unique<checkdata::TParete>();
        p->FileRead(i);
        v.push_back(std::move(p));
    }
    checkdata::TParete::FileChiudi();
    return v;
}

} // namespace

// The existing two-storey frame (columns 30 x 40 with bars of 14 mm) with
// concrete walls: a line of two walls 1-2-3 at both storeys in place of the
// columns and beams of that line (and of the cross beam 2-5), a wall on
// line 4-5 with a window at the first storey and a plain one above, and a
// wall on line 3-6 at the second storey standing on the beam (of generic
// shape).
TEST(RotazioniSLDPGA, EdificioEsistenteConPareti)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsistente(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoAnalisi = 1;
        d.Stati.StatoCalcolo = 0;
    });
    const auto su = [](const nubrel::TAstaMovra& a, int f1, int f2) {
        return (a.Filo1 == f1 && a.Filo2 == f2) || (a.Filo1 == f2 && a.Filo2 == f1);
    };
    for (int s = 0; s <= 2; ++s)
        for (int n = m.GestioneAste.numElementi(s); n >= 1; --n) {
            const auto a = m.GestioneAste.getAsta1(s, n);
            const bool trave = a.TipoAsta == nubrel::TTipoAsta::Trave &&
                               (su(a, 1, 2) || su(a, 2, 3) || su(a, 2, 5) || su(a, 4, 5));
            const bool colonna = a.TipoAsta == nubrel::TTipoAsta::Pilastro && a.Filo1 >= 1 && a.Filo1 <= 3;
            if (trave || colonna)
                m.CancellaAsta(s, n);
        }
    for (int s = 1; s <= 2; ++s) {
        m.InserisciMuro(1, 2, s, 25, 0, 1, false);
        m.InserisciMuro(2, 3, s, 25, 0, 1, false);
        const int n = m.InserisciMuro(4, 5, s, 25, 0, 1, s == 2);
        if (s == 1) {
            auto w = m.Muri.getMuro(n, s);
            w.NumFori = 1;
            w.Fori[1] = {150, 90, 150, 120};
            m.Muri.Sostituisci(s, n, w,
                               nubrel::GetEventoModifica_Info(nubrel::CodiceElemento::Muri,
                                                              nubrel::CodiceOperazione::ModificatoUno),
                               true);
        }
    }
    m.InserisciMuro(3, 6, 2, 25, 0, 1, true);

    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "calcrun_rotazioni_sld_pga";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + SuffissoCalcolo);
    {
        TContestoCalcolo c(m, lin);
        TMotoreCalcolo motore(PassiCalcoloLineare(c), {});
        motore.EseguiSenzaAttese();
        ASSERT_TRUE(motore.riuscito);
    }
    corlin::TDatiCalcoloPGA pga;
    pga.setNomeFileCalcolo(base + ".calcolazionePGA");
    pga.setNomeFilePreferenze(base + ".prefCalPGA");
    TServiziPassoPGA s = ServiziPassoPGA(m, lin, pga, base, {}, 2);
    s.GeneraElementi();
    // The walls' strength check at the damage limit fills their damage
    // blocks, where the road writes its rotations.
    {
        TFallimentiPGA f;
        s.VerificaFase(StatoLimitePGA_SLD, checks::TTipoFaseVerifica::FaseVerPareti, {1.0, 1.0}, true, false, f);
    }
    checkdata::ImpostaNomeFileTmp(base);

    // Which walls the model gave: a line of two walls at each storey, the
    // wall with the window, the plain one over it, the generic one.
    int linee = 0, conFinestra = 0, generiche = 0, semplici = 0;
    for (const auto& p : LeggiPareti()) {
        if (p->Mater != checkdata::MatCA)
            continue;
        const auto& id = p->Elem.Id[1];
        const auto muro = m.Muri.getMuro(id.LocNum, id.LocPia);
        if (p->FormaGenerica)
            ++generiche;
        else if (p->Elem.Conta() == 2)
            ++linee;
        else if (muro.NumFori == 1)
            ++conFinestra;
        else
            ++semplici;
    }
    ASSERT_EQ(linee, 2);
    ASSERT_EQ(conFinestra, 1);
    ASSERT_EQ(semplici, 1);
    ASSERT_EQ(generiche, 1);

    const TConteggioRotazioniSLDPGA r1 = VerificheRotazioneSLDElementi(m, lin, SpostamentiPGA_SLD, 1.0);
    // Every wall is checked, the wall of generic shape too (on its own
    // section with the bars of its plates' design). The piers of the window
    // are checked: only the rows at the floor's level move with it.
    EXPECT_EQ(r1.Pareti.Controllate, 5);
    EXPECT_EQ(r1.Pareti.NonVerificate, 0);
    EXPECT_EQ(r1.Esclusi.Totale(), 0);
    EXPECT_EQ(r1.Errori, r1.MembriFalliti + r1.Pareti.Errori);
    const double fc = m.EditorMateriali.Cls(1).fck, fy = m.EditorMateriali.AcciaioArm(1).fyk;

    // Every wall checked: each end of each piece with θy by hand from its
    // φy and Lv, the ratio θy/demand, the outcome of the piece.
    const auto controllaPareti = [&](int& pezziFalliti, int& paretiFallite) {
        pezziFalliti = paretiFallite = 0;
        for (const auto& p : LeggiPareti()) {
            if (p->Mater != checkdata::MatCA)
                continue;
            // The wall of generic shape keeps its plates' blocks, without
            // pieces: its one piece failed is the capacity it took.
            if (p->FormaGenerica) {
                const checkdata::TPGALamda l = p->PGALamda_SldRig;
                pezziFalliti += l.Trovata() ? 1 : 0;
                paretiFallite += l.Trovata() ? 1 : 0;
                continue;
            }
            const auto& id = p->Elem.Id[1];
            const auto muro = m.Muri.getMuro(id.LocNum, id.LocPia);
            std::vector<std::pair<int, double>> pezzi; // piece, section length
            if (muro.NumFori == 1) {
                // The opening from the start column's face, where the
                // pier's length begins (the model measures it from the
                // fixed line).
                const auto g =
                    checks::GeometriaPareteAperture(p->Luce, muro.Altezza, checks::ForiPareteAperture(*p, muro));
                EXPECT_EQ(g.Maschi.size(), 2u);
                for (std::size_t k = 0; k < g.Maschi.size(); ++k)
                    pezzi.emplace_back(static_cast<int>(k) + 1, g.Maschi[k].L());
            } else {
                pezzi.emplace_back(1, p->Luce);
            }
            bool parete = true;
            for (const auto& [pezzo, L] : pezzi) {
                bool ok = true;
                for (int e = 0; e < 2; ++e) {
                    SCOPED_TRACE("parete " + std::to_string(p->Piano) + "/" + std::to_string(pezzo) + "/" +
                                 std::to_string(e));
                    const TVoceSLDParete v = LeggiVoceSLDParete(p->Re_Sld, pezzo, e);
                    EXPECT_TRUE(v.Eseguita);
                    EXPECT_GE(v.Comb, 1);
                    EXPECT_GT(v.Lv, 1);
                    EXPECT_GT(v.PhiY, 0);
                    const double t = ThetaYAMano(false, v.PhiY, v.Lv, L, p->Arm_Vert.DiametroProgetto, fc, fy);
                    EXPECT_NEAR(v.Capacita, t, 1e-5 * t);
                    EXPECT_FLOAT_EQ(v.ThetaY, v.Capacita);
                    if (v.Domanda > 1e-14f) {
                        EXPECT_NEAR(v.Rapporto, std::min(10000.0f, v.Capacita / v.Domanda), 1e-4f * v.Rapporto);
                    }
                    EXPECT_FALSE(std::isnan(v.Rapporto));
                    ok = ok && v.Rapporto >= 1;
                }
                EXPECT_EQ(LeggiVoceSLDParete(p->Re_Sld, pezzo, 0).Esito, ok);
                pezziFalliti += ok ? 0 : 1;
                parete = parete && ok;
            }
            paretiFallite += parete ? 0 : 1;
        }
    };
    int pezziKo = 0, paretiKo = 0;
    controllaPareti(pezziKo, paretiKo);
    EXPECT_EQ(pezziKo, r1.Pareti.Errori);
    EXPECT_EQ(paretiKo, r1.Pareti.Fallite);

    // The demand by hand: the mean displacement along the wall of a piece's
    // top row less that of its bottom row, in the governing combination
    // summed over its load conditions, over the rows' height.
    corlin::TVetDatiInviluppo definizioni;
    m.DatiGenModello.getDatiInviluppi(definizioni);
    checks::ScalaAzioniSismiche(definizioni, *lin.GetPSefInput(), 1.0);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(definizioni, &lin);
    corlin::TNodiEstremiMuro bordi;
    lin.GetNodiBordoPiastre(bordi);
    const auto& nd = lin.GetPSefInput()->Nodi;
    const auto domandaAMano = [&](const checkdata::TParete& p, const std::vector<int32_t>& sotto,
                                  const std::vector<int32_t>& sopra, int comb, double& drift, double& altezza) {
        auto def = std::make_unique<corlin::TDatiInviluppo>();
        inv.getDatiInviluppoCombSingola(corlin::TV_SLD, comb, *def);
        const double L = std::hypot(p.Pf.X - p.Pi.X, p.Pf.Y - p.Pi.Y);
        const double ex = (p.Pf.X - p.Pi.X) / L, ey = (p.Pf.Y - p.Pi.Y) / L;
        // Each condition's drift of the rows' means; a response-curve
        // condition's each mode's drift combined over the modes (CQC), as
        // the shear-type frame's hand case checks it
        // (platform/corlin/riferimenti/rotazioni_corda_modali.py). The
        // static conditions' with their coefficients' signs, the seismic
        // ones' each by magnitude |k d|, in the sense that adds to them
        // (calcrun/riferimenti/pareti_corda_drift.py).
        double z[2] = {0, 0};
        const std::vector<int32_t>* rr[2] = {&sotto, &sopra};
        for (int k = 0; k < 2; ++k)
            for (int32_t n : *rr[k])
                z[k] += nd[std::size_t(n)].Z / static_cast<double>(rr[k]->size());
        const auto media = [&](const std::vector<corlin::TSefVal6>& v, std::size_t da, std::size_t quanti) {
            double m = 0;
            for (std::size_t i = 0; i < quanti; ++i)
                m += (v[da + i][0] * ex + v[da + i][1] * ey) / static_cast<double>(quanti);
            return m;
        };
        double somma = 0, sismica = 0;
        for (std::size_t j = 1; j < def->PosAzioni.size() && j < std::size_t(corlin::MaxAzioniSef); ++j) {
            const int cond = def->PosAzioni[j];
            const double c = cond < 1 ? 0.0 : def->C(4, static_cast<int>(j), 0);
            if (c == 0)
                continue;
            const int tipo = lin.GetPSefInput()->Azioni[std::size_t(cond)].Tipo;
            double& parte = tipo >= 4 && tipo <= 8 ? sismica : somma;
            const auto aggiungi = [&](double d) { parte += &parte == &sismica ? std::abs(c * d) : c * d; };
            std::vector<int32_t> tutti(sotto);
            tutti.insert(tutti.end(), sopra.begin(), sopra.end());
            if (lin.GetCinNodoModi(tutti.front(), cond, corlin::TV_SLD).empty()) {
                std::vector<corlin::TSefVal6> v;
                for (int32_t n : tutti)
                    v.push_back(lin.GetCinNodo(n, cond, corlin::TV_SLD));
                aggiungi(media(v, sotto.size(), sopra.size()) - media(v, 0, sotto.size()));
                continue;
            }
            std::vector<std::vector<corlin::TSefVal6>> modi;
            for (int32_t n : tutti)
                modi.push_back(lin.GetCinNodoModi(n, cond, corlin::TV_SLD));
            const std::size_t nm = modi.front().size();
            std::vector<double> dk(nm);
            for (std::size_t q = 0; q < nm; ++q) {
                std::vector<corlin::TSefVal6> v;
                for (const auto& x : modi)
                    v.push_back(x[q]);
                dk[q] = media(v, sotto.size(), sopra.size()) - media(v, 0, sotto.size());
            }
            const auto& rho = lin.GetCorrelazioneModi(corlin::TV_SLD);
            double q2 = 0;
            for (std::size_t a = 0; a < nm; ++a)
                for (std::size_t b = 0; b < nm; ++b)
                    q2 += dk[a] * rho[a * nm + b] * dk[b];
            aggiungi(std::sqrt(std::max(0.0, q2)));
        }
        double u[2] = {0, somma < 0 ? somma - sismica : somma + sismica};
        drift = u[1] - u[0];
        altezza = z[1] - z[0];
        return std::abs(drift / altezza);
    };
    {
        const auto pareti = LeggiPareti();
        int fatte = 0;
        for (const auto& p : pareti) {
            if (p->Mater != checkdata::MatCA || p->FormaGenerica)
                continue;
            const auto& id = p->Elem.Id[1];
            const auto muro = m.Muri.getMuro(id.LocNum, id.LocPia);
            const TVoceSLDParete v = LeggiVoceSLDParete(p->Re_Sld, 1, 0);
            double drift = 0, altezza = 0, theta = 0;
            if (p->Elem.Conta() == 2 && p->Piano == 2) {
                // The line of two walls: the rows of both, each node once.
                std::vector<int32_t> sotto, sopra;
                for (int k = 1; k <= 2; ++k) {
                    const auto& ik = p->Elem.Id[std::size_t(k)];
                    const auto& b = bordi.at(std::size_t(m.Muri.getMuro(ik.LocNum, ik.LocPia).IndiceSef[0]));
                    sotto.insert(sotto.end(), b.NodiSotto.begin(), b.NodiSotto.end());
                    sopra.insert(sopra.end(), b.NodiSopra.begin(), b.NodiSopra.end());
                }
                for (auto* r : {&sotto, &sopra}) {
                    std::sort(r->begin(), r->end());
                    r->erase(std::unique(r->begin(), r->end()), r->end());
                }
                theta = domandaAMano(*p, sotto, sopra, static_cast<int>(std::lround(v.Comb)), drift, altezza);
                EXPECT_NEAR(altezza, 300, 1);
                EXPECT_GT(theta, 0);
                EXPECT_NEAR(v.Domanda, theta, 1e-4 * theta);
                std::printf("wall line at the second storey at SLD: drift %.3e cm over %.1f cm, theta %.6e; "
                            "theta_y %.6e, ratio %.1f, Lv %.1f cm\n",
                            drift, altezza, theta, v.Capacita, v.Rapporto, v.Lv);
                ++fatte;
            } else if (p->Elem.Conta() == 1 && muro.NumFori == 1) {
                // The window's first pier, free between the sill and the
                // head: its rows lie between the floors, so they move with
                // the wall, not with the first floor, and give it a drift.
                // The opening from the start column's face, where the
                // pier's length begins (the model measures it from the
                // fixed line).
                const auto g =
                    checks::GeometriaPareteAperture(p->Luce, muro.Altezza, checks::ForiPareteAperture(*p, muro));
                ASSERT_FALSE(g.Maschi.empty());
                EXPECT_DOUBLE_EQ(g.Maschi[0].ZBase, 90);
                EXPECT_DOUBLE_EQ(g.Maschi[0].ZTesta, 210);
                const int gruppo = muro.IndiceSef[0];
                const auto righe = RigheMaschioParete(
                    *lin.GetPSefInput(), gruppo, &bordi.at(std::size_t(gruppo)), {muro.X1, muro.Y1, muro.Z1},
                    {muro.X2, muro.Y2, muro.Z1}, g.Maschi[0].Da, g.Maschi[0].A, g.Maschi[0].ZBase, g.Maschi[0].ZTesta);
                ASSERT_FALSE(righe.Sotto.empty());
                ASSERT_FALSE(righe.Sopra.empty());
                for (int32_t n : righe.Sotto) {
                    EXPECT_LT(nd[std::size_t(n)].Z - muro.Z1, 150.0);
                    EXPECT_EQ(nd[std::size_t(n)].Master, 0);
                }
                for (int32_t n : righe.Sopra) {
                    EXPECT_GT(nd[std::size_t(n)].Z - muro.Z1, 150.0);
                    EXPECT_EQ(nd[std::size_t(n)].Master, 0);
                }
                theta = domandaAMano(*p, righe.Sotto, righe.Sopra, 1, drift, altezza);
                EXPECT_GT(altezza, 60);
                EXPECT_NE(drift, 0.0);
                auto ctx = ContestoCordaParetiPGA(m, lin, corlin::TV_SLD, 1.0);
                ASSERT_NE(ctx, nullptr);
                const TRotazioneParetePGA rp = RotazioneParetePGA(*ctx, *p, true, false);
                EXPECT_TRUE(rp.Calcolata) << rp.Motivo;
                // The stored demand of the first pier is the drift of its
                // rows recomputed here from the solver's displacements.
                ASSERT_TRUE(v.Eseguita);
                const double t = domandaAMano(*p, righe.Sotto, righe.Sopra, static_cast<int>(std::lround(v.Comb)),
                                              drift, altezza);
                EXPECT_GT(t, 0);
                EXPECT_NEAR(v.Domanda, t, 1e-4 * t);
                ++fatte;
            }
        }
        EXPECT_EQ(fatte, 2);
    }

    // The columns: θy by hand at both ends and in both planes (h 40 cm in
    // the first, 30 in the second), bars of 14 mm.
    const auto controllaColonne = [&](double dB, double dH, double fattore) {
        using P = checkdata::TColonnaPreFleSLU;
        checkdata::TColonna::FileApri(false);
        auto k = std::make_unique<checkdata::TColonna>();
        int n = 0;
        for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
            k->FileRead(i);
            if (k->Mater != checkdata::MatCA)
                continue;
            const auto pf = k->Mat_CA.PreFle(2);
            if (!pf.Bool(P::VerCapDefDl))
                continue;
            ++n;
            for (std::size_t e = 0; e < 4; ++e) {
                SCOPED_TRACE("colonna " + std::to_string(i) + " voce " + std::to_string(e));
                const std::size_t o = P::VerCapDefDl + 2 + 52 * e;
                const double lv = pf.Get<float>(o + 28), phi = pf.Get<float>(o + 36), ty = pf.Get<float>(o + 20);
                const double h = (e % 2 == 0 ? 40.0 + dH : 30.0 + dB);
                const double t = fattore * ThetaYAMano(true, phi, lv, h, 14, fc, fy);
                EXPECT_NEAR(ty, t, 1e-5 * t);
            }
        }
        checkdata::TColonna::FileChiudi();
        return n;
    };
    EXPECT_EQ(controllaColonne(0, 0, 1.0), 6);

    // The beam spans (30 x 50, bars of 14 mm) keep theirs in the ultimate
    // block: θy by hand at both ends (the first plane), the outcome the
    // ends' ratios; the collapse block holds none (the operational limit's
    // place).
    const auto controllaTravi = [&](int blocco) {
        using P = checkdata::TCampataPreFleSLU;
        checkdata::TCampata::FileApri(false);
        auto k = std::make_unique<checkdata::TCampata>();
        int n = 0;
        for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
            k->FileRead(i);
            if (k->Mater != checkdata::MatCA || k->Forma == u'F')
                continue;
            const auto pf = k->Mat_CA.PreFle(blocco);
            if (!pf.Bool(P::VerCapDefDl))
                continue;
            ++n;
            bool ok = true;
            for (std::size_t e : {0, 2}) {
                SCOPED_TRACE("campata " + std::to_string(i) + " voce " + std::to_string(e));
                const std::size_t o = P::VerCapDefDl + 2 + 52 * e;
                const double lv = pf.Get<float>(o + 28), phi = pf.Get<float>(o + 36), ty = pf.Get<float>(o + 20);
                const double t = ThetaYAMano(true, phi, lv, 50, 14, fc, fy);
                EXPECT_GT(phi, 0);
                EXPECT_NEAR(ty, t, 1e-5 * t);
                const double dom = pf.Get<float>(o + 16), s = pf.Get<float>(o + 24);
                if (dom > 1e-12) {
                    EXPECT_NEAR(s, std::min(t / dom, 10000.0), 1e-4 * std::min(t / dom, 10000.0));
                }
                ok = ok && s >= 1;
            }
            EXPECT_EQ(pf.Bool(P::VerCapDefDl + 1), ok);
        }
        checkdata::TCampata::FileChiudi();
        return n;
    };
    const int travi = controllaTravi(0);
    EXPECT_GT(travi, 0);
    EXPECT_EQ(controllaTravi(1), 0);
    std::printf("damage-limit spans written: %d\n", travi);

    // A large multiple of the site's action (these walls are stiff): walls
    // fail; each failing wall takes it as its capacity PGA of the damage
    // limit (deformation capacity), the others none; the same step again
    // skipping the walls found checks only the others. (Far larger
    // multiples put the piers in a tension beyond their bars: no yield
    // plane, not checked.)
    constexpr double Forte = 100;
    corlin::TPGA_UscitaElementi uscita;
    const TConteggioRotazioniSLDPGA r20 =
        VerificheRotazioneSLDElementi(m, lin, SpostamentiPGA_SLD, Forte, false, &uscita);
    EXPECT_GT(r20.Pareti.Fallite, 0);
    controllaPareti(pezziKo, paretiKo);
    EXPECT_EQ(pezziKo, r20.Pareti.Errori);
    EXPECT_EQ(paretiKo, r20.Pareti.Fallite);
    int trovate = 0;
    for (const auto& p : LeggiPareti()) {
        if (p->Mater != checkdata::MatCA)
            continue;
        const checkdata::TPGALamda l = p->PGALamda_SldRig;
        // The run's output: the failing wall's plates carry the step's
        // multiplier, the others none.
        const checkdata::TListaElem_Id id = p->Elem.Id[1];
        const int piastra = m.Muri.getIndiceSef(id.LocNum, id.LocPia);
        const double sulleLastre = static_cast<std::size_t>(piastra) < uscita.Piastre.size()
                                       ? uscita.Piastre[static_cast<std::size_t>(piastra)].LamdaSld
                                       : 100000.0;
        EXPECT_EQ(sulleLastre, l.Trovata() ? Forte : 100000.0);
        if (l.Trovata()) {
            ++trovate;
            EXPECT_EQ(l.VetPga[2], Forte);
        }
    }
    EXPECT_EQ(trovate, r20.Pareti.Fallite);
    // The members that fail leave it on their solver elements too.
    const auto conForte = std::count_if(uscita.Aste.begin(), uscita.Aste.end(),
                                        [](const corlin::TPGA_DatiAsta& a) { return a.LamdaSld == Forte; });
    EXPECT_EQ(conForte > 0, r20.MembriFalliti > 0);
    EXPECT_TRUE(std::none_of(uscita.Aste.begin(), uscita.Aste.end(),
                             [](const corlin::TPGA_DatiAsta& a) { return a.LamdaSlo < 100000.0; }));
    const TConteggioRotazioniSLDPGA ancora = VerificheRotazioneSLDElementi(m, lin, SpostamentiPGA_SLD, Forte, true);
    // A wall whose sections the engine cannot bring to yield under the
    // multiple's axial forces (tension beyond its bars) is not checked:
    // neither found nor passed, it stays so.
    EXPECT_EQ(ancora.Pareti.Controllate, r1.Pareti.Controllate - r20.Pareti.Fallite - r20.Pareti.NonVerificate);
    EXPECT_EQ(ancora.Pareti.NonVerificate, r20.Pareti.NonVerificate);
    EXPECT_EQ(ancora.Pareti.Fallite, 0);
    std::printf("damage-limit walls: %d checked, %d fail at 1x and %d at 100x (%d pieces, %d not checked), "
                "%d not checked at 1x; members failing %d / %d\n",
                r1.Pareti.Controllate, r1.Pareti.Fallite, r20.Pareti.Fallite, r20.Pareti.Errori,
                r20.Pareti.NonVerificate, r1.Pareti.NonVerificate, r1.MembriFalliti, r20.MembriFalliti);

    // A 10 cm concrete jacket with bars of 14 mm on the columns' section
    // type: θy of the monolithic 50 x 60 section, cut to 0.9 (Circolare 2019
    // C8.7.4.2.1).
    {
        int tipo = 0;
        checkdata::TColonna::FileApri(false);
        auto k = std::make_unique<checkdata::TColonna>();
        for (int64_t i = 0; i < checkdata::TColonna::FileSize() && tipo == 0; ++i) {
            k->FileRead(i);
            if (k->Mater == checkdata::MatCA)
                tipo = k->Tipologia;
        }
        checkdata::TColonna::FileChiudi();
        ASSERT_GT(tipo, 0);
        vantor2::Consolidamento_Record j;
        j.Tipo = 15;
        j.R[1] = j.R[2] = 10;
        j.B[1] = j.B[2] = 14;
        j.B[3] = j.B[4] = 1;
        j.B[6] = 15;
        j.B[7] = 8;
        vantor2::TSezione t = m.EditorTipologie.Tipologia(tipo);
        ASSERT_EQ(t.Forma, 'R');
        t.NumConsolidamenti = 1;
        t.Consolidamenti[1] = static_cast<uint8_t>(m.EditorConsolidamenti.Aggiungi(j) + 1);
        m.ModificaTipologia(tipo, t);
        VerificheRotazioneSLDElementi(m, lin, SpostamentiPGA_SLD, 1.0);
        EXPECT_EQ(controllaColonne(20, 20, 0.9), 6);
    }

    // The plain wall of the second storey made a wall of the design layout
    // (`NewVer`): left out and named as such, no longer
    // among the walls not checked; the others checked as before.
    {
        // The file written anew in order, as the generation writes it: the
        // record of the design layout is longer than the one it replaces.
        auto pareti = LeggiPareti();
        bool marcata = false;
        for (auto& p : pareti) {
            if (marcata || p->Mater != checkdata::MatCA || p->FormaGenerica || p->Elem.Conta() != 1)
                continue;
            const auto& id = p->Elem.Id[1];
            if (m.Muri.getMuro(id.LocNum, id.LocPia).NumFori == 0)
                p->NewVer = marcata = true;
        }
        ASSERT_TRUE(marcata);
        checkdata::TParete::FileApri(true);
        for (std::size_t i = 0; i < pareti.size(); ++i)
            pareti[i]->FileWrite(static_cast<int64_t>(i));
        checkdata::TParete::FileChiudi();
        {
            const TConteggioRotazioniSLDPGA r = VerificheRotazioneSLDElementi(m, lin, SpostamentiPGA_SLD, 1.0);
            EXPECT_EQ(r.Esclusi.PareteTipoProgetto, 1);
            EXPECT_EQ(r.Esclusi.NonCA, 0);
            EXPECT_EQ(r.Esclusi.SezioneComposta, 0);
            EXPECT_EQ(r.Pareti.Esclusi.PareteTipoProgetto, 1);
            EXPECT_EQ(r.Pareti.Controllate, r1.Pareti.Controllate - 1);
            EXPECT_EQ(r.Pareti.NonVerificate, 0);
            EXPECT_EQ(TestoEsclusiRotazioneSLD(SpostamentiPGA_SLD, r.Esclusi),
                      "Rotazioni di corda SLD: non verificata 1 parete del tipo di progetto (nessuna verifica della "
                      "rotazione allo snervamento per questi elementi)");
        }
    }

    // Only the damage and the operational limits have this road.
    EXPECT_THROW(VerificheRotazioneSLDElementi(m, lin, 0, 1.0), vantor::ERangeError);
}

namespace {

// The existing frame through the linear analysis and the generation of the
// check elements, ready for the damage-limit road; `cambia` edits the model
// first.
void EsistenteSLD(nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin, corlin::TDatiCalcoloPGA& pga,
                  const std::string& cartella, const std::function<void(nubrel::TInputMovra&)>& cambia)
{
    nubrel::CreaEdificioEsistente(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoAnalisi = 1;
        d.Stati.StatoCalcolo = 0;
    });
    cambia(m);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / cartella;
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    lin.setNomeFileCalcolo(base + SuffissoCalcolo);
    {
        TContestoCalcolo c(m, lin);
        TMotoreCalcolo motore(PassiCalcoloLineare(c), {});
        motore.EseguiSenzaAttese();
        ASSERT_TRUE(motore.riuscito);
    }
    pga.setNomeFileCalcolo(base + ".calcolazionePGA");
    pga.setNomeFilePreferenze(base + ".prefCalPGA");
    TServiziPassoPGA s = ServiziPassoPGA(m, lin, pga, base, {}, 2);
    s.GeneraElementi();
    checkdata::ImpostaNomeFileTmp(base);
}

// A span's or column's damage-limit entry of one end and plane (0 and 1 the
// element's start, 2 and 3 its far end).
struct TVoceSLDMembro {
    bool Eseguita = false;
    int32_t Comb = 0;
    float Domanda = 0, ThetaY = 0, Rapporto = 0, Lv = 0, PhiY = 0, ThetaYVoce = 0;
};
template <class TBlocco>
TVoceSLDMembro LeggiVoceSLDMembro(const TBlocco& pf, std::size_t base, std::size_t voce)
{
    TVoceSLDMembro v;
    v.Eseguita = pf.Bool(base);
    const std::size_t o = base + 2 + 52 * voce;
    v.Comb = pf.template Get<int32_t>(o + 4);
    v.Domanda = pf.template Get<float>(o + 16);
    v.ThetaY = pf.template Get<float>(o + 20);
    v.Rapporto = pf.template Get<float>(o + 24);
    v.Lv = pf.template Get<float>(o + 28);
    v.PhiY = pf.template Get<float>(o + 36);
    v.ThetaYVoce = pf.template Get<float>(o + 44);
    return v;
}

} // namespace

// A steel column and a steel beam span at the second storey and a composite
// column (a steel section in concrete) at the first: the damage-limit road
// leaves the three out, counts them by kind for the
// assessment log, and writes nothing into the composite column's record;
// every other span and column is checked.
TEST(RotazioniSLDPGA, ElementiNonInCalcestruzzoArmatoEsclusi)
{
    nubrel::TInputMovra m;
    corlin::TDatiCalcoloSEF lin;
    corlin::TDatiCalcoloPGA pga;
    int composta = 0;
    EsistenteSLD(m, lin, pga, "calcrun_rotazioni_sld_esclusi", [&](nubrel::TInputMovra& x) {
        x.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
            auto& s = e.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
            s.Nome = "S275", s.fk = 2750, s.fk2 = 4300, s.E = 2100000, s.G = 810000, s.Gamma = 1.05f;
            s.PesoSpecifico = 7850;
        });
        const auto sezione = [](char forma, const std::string& nome, float d1, float d2, float d3, float d4) {
            vantor2::TSezione s;
            s.Forma = static_cast<uint8_t>(forma);
            s.Nome = nome;
            s.TipoMateriale = 2; // steel
            s.NumMateriale = 1;
            s.D[1] = d1;
            s.D[2] = d2;
            s.D[3] = d3;
            s.D[4] = d4;
            return s;
        };
        const int he = x.AggiungiTipologia(sezione('I', "HE 200 B", 20, 20, 0.9f, 1.5f));
        const int ipe = x.AggiungiTipologia(sezione('I', "IPE 300", 15, 30, 0.71f, 1.07f));
        vantor2::TSezione k = x.EditorTipologie.Tipologia(1);
        ASSERT_EQ(k.Forma, 'R');
        k.Forma = 'K';
        k.Nome = "HE 200 B in 30x40";
        k.NumMateriale2 = 1;
        k.PesoSpecificoK = static_cast<float>((78.1e-4 * 7850 + (0.12 - 78.1e-4) * 2500) / 0.12);
        composta = x.AggiungiTipologia(k);
        for (int p = 1; p <= 2; ++p)
            for (int n = 1; n <= x.GestioneAste.numElementi(p); ++n) {
                const auto a = x.GestioneAste.getAsta1(p, n);
                int tipo = 0;
                if (a.TipoAsta == nubrel::TTipoAsta::Pilastro)
                    tipo = p == 2 && a.Filo1 == 1 ? he : p == 1 && a.Filo1 == 3 ? composta : 0;
                else if (p == 2 && a.Filo1 == 1 && a.Filo2 == 2)
                    tipo = ipe;
                if (tipo != 0)
                    x.GestioneAste.setTipSezione(p, n, tipo, false);
            }
        x.SvuotaStoria();
    });
    ASSERT_FALSE(testing::Test::HasFatalFailure());

    // What the generation gave: the members of each kind.
    int nonCA = 0, composte = 0, campateCA = 0, colonneCA = 0;
    checkdata::TCampata::FileApri(false);
    {
        auto k = std::make_unique<checkdata::TCampata>();
        for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
            k->FileRead(i);
            if (k->Mater != checkdata::MatCA)
                ++nonCA;
            else if (k->Forma != u'F')
                ++campateCA;
        }
    }
    checkdata::TCampata::FileChiudi();
    checkdata::TColonna::FileApri(false);
    {
        auto k = std::make_unique<checkdata::TColonna>();
        for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
            k->FileRead(i);
            if (k->Mater != checkdata::MatCA)
                ++nonCA;
            else if (k->Mat_CA.SezComp)
                ++composte;
            else
                ++colonneCA;
        }
    }
    checkdata::TColonna::FileChiudi();
    ASSERT_EQ(nonCA, 2);
    ASSERT_EQ(composte, 1);

    {
        const TConteggioRotazioniSLDPGA r = VerificheRotazioneSLDElementi(m, lin, SpostamentiPGA_SLD, 1.0);
        EXPECT_EQ(r.Esclusi.NonCA, 2);
        EXPECT_EQ(r.Esclusi.SezioneComposta, 1);
        EXPECT_EQ(r.Esclusi.PareteTipoProgetto, 0);
        EXPECT_EQ(r.MembriControllati, campateCA + colonneCA);
        EXPECT_EQ(r.Pareti.Controllate + r.Pareti.NonVerificate, 0);
        EXPECT_EQ(TestoEsclusiRotazioneSLD(SpostamentiPGA_SLD, r.Esclusi),
                  "Rotazioni di corda SLD: non verificati 2 elementi non in calcestruzzo armato, 1 pilastro a "
                  "sezione composta (nessuna verifica della rotazione allo snervamento per questi elementi)");
        // The composite column keeps no entry; every other column has one.
        checkdata::TColonna::FileApri(false);
        auto k = std::make_unique<checkdata::TColonna>();
        int scritte = 0;
        for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
            k->FileRead(i);
            if (k->Mater != checkdata::MatCA)
                continue;
            const bool eseguita =
                k->Mat_CA.PreFle(2).Bool(checkdata::TColonnaPreFleSLU::VerCapDefDl);
            if (k->Mat_CA.SezComp) {
                EXPECT_EQ(k->Tipologia, composta);
                EXPECT_FALSE(eseguita);
            } else {
                scritte += eseguita ? 1 : 0;
            }
        }
        checkdata::TColonna::FileChiudi();
        EXPECT_EQ(scritte, colonneCA);
    }
}

// The existing frame's first span at the first storey (30 x 50, bars of
// 14 mm) with a CFRP strip on its bottom face over the first 30 % of its
// length: its start is checked on the strengthened section, θy by
// C8.7.2.7a from the stored φy and Lv (rotazioni_sld_pga.py), the strips
// changing the yield curvature; its far end as the bare beam's. No end of
// any span keeps an entry without a combination (the strengthened end
// without demand once kept none: θy 0, combination 0).
TEST(RotazioniSLDPGA, TraveConStrisceFRP)
{
    nubrel::TInputMovra m;
    corlin::TDatiCalcoloSEF lin;
    corlin::TDatiCalcoloPGA pga;
    EsistenteSLD(m, lin, pga, "calcrun_rotazioni_sld_frp", [](nubrel::TInputMovra&) {});
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const double fc = m.EditorMateriali.Cls(1).fck, fy = m.EditorMateriali.AcciaioArm(1).fyk;
    // The span on the member of line 1-2 at the first storey.
    int glob = 0, piano = 0, num = 0;
    for (int n = 1; n <= m.GestioneAste.numElementi(1) && num == 0; ++n) {
        const auto a = m.GestioneAste.getAsta1(1, n);
        if (a.TipoAsta == nubrel::TTipoAsta::Trave && a.Filo1 == 1 && a.Filo2 == 2) {
            piano = 1;
            num = n;
        }
    }
    ASSERT_GT(num, 0);
    int64_t campata = -1;
    {
        checkdata::TCampata::FileApri(false);
        auto k = std::make_unique<checkdata::TCampata>();
        for (int64_t i = 0; i < checkdata::TCampata::FileSize() && campata < 0; ++i) {
            k->FileRead(i);
            if (k->Mater != checkdata::MatCA || k->Forma == u'F' || k->Aste.Conta() != 1)
                continue;
            const auto& id = k->Aste.Id[1];
            if (id.LocPia == piano && id.LocNum == num) {
                campata = i;
                glob = id.Glob;
            }
        }
        checkdata::TCampata::FileChiudi();
    }
    ASSERT_GE(campata, 0);
    using P = checkdata::TCampataPreFleSLU;
    const auto leggi = [&](int64_t i, std::size_t voce) {
        checkdata::TCampata::FileApri(false);
        auto k = std::make_unique<checkdata::TCampata>();
        k->FileRead(i);
        checkdata::TCampata::FileChiudi();
        return LeggiVoceSLDMembro(k->Mat_CA.PreFle(0), P::VerCapDefDl, voce);
    };
    VerificheRotazioneSLDElementi(m, lin, SpostamentiPGA_SLD, 1.0);
    const TVoceSLDMembro nudaIni = leggi(campata, 0), nudaFin = leggi(campata, 2);
    ASSERT_TRUE(nudaIni.Eseguita);

    // CFRP (Ef 230 GPa, εfk 1.5 %): one ply 1.2 mm thick and 10 cm wide
    // over the first 30 % of the member.
    auto& frp = m.EditorMateriali.Frp(1);
    frp.Efd = 230;
    frp.EpsFk = 15;
    frp.EtaA = 0.85f;
    frp.GammaFd = 1.2f;
    nubrel::TRecordFrp w;
    w.Imposta(0, 1, 4, 0, 0);
    w.Byte.Set<float>(694, 10);
    w.Byte.Set<uint8_t>(698, 1);
    w.Byte.Set<float>(699, 30);
    w.Byte.Set<uint8_t>(703, 1);
    w.Byte.Set<float>(704, 1.2f);
    const int idFrp = m.AggiungiFrp(w);
    m.GestioneAste.MutElem(piano, num).Asta.IdFrp = idFrp;
    ASSERT_EQ(m.GestioneAste.getAstaGlob(glob).IdFrp, idFrp);
    const TConteggioRotazioniSLDPGA r = VerificheRotazioneSLDElementi(m, lin, SpostamentiPGA_SLD, 1.0);
    const TVoceSLDMembro ini = leggi(campata, 0), fin = leggi(campata, 2);
    ASSERT_TRUE(ini.Eseguita);
    EXPECT_GE(ini.Comb, 1);
    EXPECT_GT(ini.PhiY, 0.0f);
    EXPECT_NE(ini.PhiY, nudaIni.PhiY);
    const double t = ThetaYAMano(true, ini.PhiY, ini.Lv, 50, 14, fc, fy);
    EXPECT_NEAR(ini.ThetaY, t, 1e-5 * t);
    EXPECT_FLOAT_EQ(ini.ThetaYVoce, ini.ThetaY);
    EXPECT_NEAR(ini.Rapporto, ini.Domanda > 1e-14f ? std::min(10000.0, t / ini.Domanda) : 10000.0,
                1e-4 * ini.Rapporto);
    // The far end without strips as before.
    EXPECT_EQ(fin.Comb, nudaFin.Comb);
    EXPECT_FLOAT_EQ(fin.PhiY, nudaFin.PhiY);
    EXPECT_FLOAT_EQ(fin.ThetaY, nudaFin.ThetaY);
    std::printf("strengthened start of the first span: bare phi_y %.4e theta_y %.4e, with the strip phi_y %.4e "
                "theta_y %.4e (Lv %.1f, demand %.3e, ratio %.1f, combination %d); members failing %d\n",
                nudaIni.PhiY, nudaIni.ThetaY, ini.PhiY, ini.ThetaY, ini.Lv, ini.Domanda, ini.Rapporto, ini.Comb,
                r.MembriFalliti);
    // Every end of every span checked has its combination and its θy.
    checkdata::TCampata::FileApri(false);
    auto k = std::make_unique<checkdata::TCampata>();
    int viste = 0;
    for (int64_t i = 0; i < checkdata::TCampata::FileSize(); ++i) {
        k->FileRead(i);
        if (k->Mater != checkdata::MatCA || !k->Mat_CA.PreFle(0).Bool(P::VerCapDefDl))
            continue;
        for (std::size_t e : {0, 2}) {
            SCOPED_TRACE("campata " + std::to_string(i) + " voce " + std::to_string(e));
            const TVoceSLDMembro v = LeggiVoceSLDMembro(k->Mat_CA.PreFle(0), P::VerCapDefDl, e);
            EXPECT_GE(v.Comb, 1);
            EXPECT_GT(v.ThetaY, 0.0f);
            ++viste;
        }
    }
    checkdata::TCampata::FileChiudi();
    EXPECT_GT(viste, 0);
}

// The check elements of an assessment run are its own: the first step's
// element generation, run again in a folder that still holds the check
// records of an earlier run, gives the records a fresh run gives. An
// earlier run's damage-limit chord rotations (the columns' damage blocks,
// their capacity PGA at the damage limit) would otherwise be read as this
// run's, and a run after a change of the materials (another knowledge
// level) would keep the members found failing before unchecked.
namespace {

// What a column record holds of the damage limit: the damage block, the
// foot's rows of that block, the capacity PGA at the damage limit and the
// class of the member.
struct TDanniColonna {
    int Filo = 0, Piano = 0, Tipologia = 0;
    uint8_t TipoPGA = 0;
    std::vector<uint8_t> Blocco, Piede;
    checkdata::TPGALamda Lamda;
};

std::vector<TDanniColonna> LeggiDanniColonne()
{
    using M = checkdata::TColonna_Mat_CA;
    std::vector<TDanniColonna> r;
    checkdata::TColonna::FileApri(false);
    auto c = std::make_unique<checkdata::TColonna>();
    for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
        c->Clear();
        c->FileRead(i);
        TDanniColonna v;
        v.Filo = c->Filo;
        v.Piano = c->Piano;
        v.Tipologia = c->Tipologia;
        v.TipoPGA = c->TipoElementoPGA;
        const uint8_t* d = c->Mat_CA.Dati.data();
        v.Blocco.assign(d + M::PreFleSLD, d + M::PreFleSLD + M::PreFleSLC - M::PreFleSLU);
        v.Piede.assign(c->Mat_CA.CapDefPiedeDati[2].begin(), c->Mat_CA.CapDefPiedeDati[2].end());
        v.Lamda = c->PGALamda_SldRig;
        r.push_back(std::move(v));
    }
    checkdata::TColonna::FileChiudi();
    return r;
}

// The existing example as an assessment by linear analysis, its concrete
// strengths those of `fattoreConfidenza` (the tests' mean over FC).
// The existing example's concrete at confidence factor `fc`: the stored
// record's FC, from which the assessment derives fcm/FC, and the entered
// strength the same.
void ImpostaFC(nubrel::TInputMovra& m, double fc)
{
    const auto dati = nubrel::DatiValutazioneEsistente();
    m.EditorMateriali.Cls(1).fck = static_cast<float>(dati.fcm / fc);
    m.EditorMateriali.setMaterialeEsistente(vantor2::TTipoMateriale::Cls, 1,
                                            {true, static_cast<float>(fc), static_cast<float>(dati.fcm)});
}

void EsistenteLineareConFC(nubrel::TInputMovra& m, double fattoreConfidenza)
{
    nubrel::CreaEdificioEsistente(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoAnalisi = 1;
        d.Stati.StatoCalcolo = 0;
    });
    ImpostaFC(m, fattoreConfidenza);
}

// The linear analysis of `m` in `base`, then the first step's element
// generation and the damage-limit chord rotations at `lamda`.
int CalcoloEPrimoPassoSLD(nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin, corlin::TDatiCalcoloPGA& pga,
                       const std::string& base, double lamda)
{
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Stati.StatoCalcolo = 0; });
    lin.setNomeFileCalcolo(base + SuffissoCalcolo);
    {
        TContestoCalcolo c(m, lin);
        TMotoreCalcolo motore(PassiCalcoloLineare(c), {});
        motore.EseguiSenzaAttese();
        EXPECT_TRUE(motore.riuscito);
    }
    pga.setNomeFileCalcolo(base + ".calcolazionePGA");
    pga.setNomeFilePreferenze(base + ".prefCalPGA");
    TServiziPassoPGA s = ServiziPassoPGA(m, lin, pga, base, {}, 2);
    s.GeneraElementi();
    checkdata::ImpostaNomeFileTmp(base);
    return VerificheRotazioneSLDElementi(m, lin, SpostamentiPGA_SLD, lamda, true).MembriFalliti;
}

fs::path CartellaPulitaRigenerazione(const std::string& nome)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

} // namespace

TEST(GeneraElementiPGA, SecondaGenerazioneComeUnaNuova)
{
    // A high step, where columns fail at the damage limit (their chord
    // rotations made mode by mode, no column fails at step 4).
    constexpr double Lamda = 6.0;
    const auto dati = nubrel::DatiValutazioneEsistente();

    // Run 1 at LC2, then the same folder at LC1 (FC 1.35).
    nubrel::TInputMovra m;
    EsistenteLineareConFC(m, dati.FC);
    const std::string base = (CartellaPulitaRigenerazione("calcrun_genera_elementi_pga_due") / "Archivio").string();
    corlin::TDatiCalcoloSEF lin;
    corlin::TDatiCalcoloPGA pga;
    const int falliti1 = CalcoloEPrimoPassoSLD(m, lin, pga, base, Lamda);
    ASSERT_GT(falliti1, 0);
    ImpostaFC(m, 1.35);
    const int falliti2 = CalcoloEPrimoPassoSLD(m, lin, pga, base, Lamda);
    checkdata::ImpostaNomeFileTmp(base);
    const auto due = LeggiDanniColonne();

    // A fresh run at LC1.
    nubrel::TInputMovra n;
    EsistenteLineareConFC(n, 1.35);
    const std::string baseN = (CartellaPulitaRigenerazione("calcrun_genera_elementi_pga_una") / "Archivio").string();
    corlin::TDatiCalcoloSEF linN;
    corlin::TDatiCalcoloPGA pgaN;
    const int fallitiN = CalcoloEPrimoPassoSLD(n, linN, pgaN, baseN, Lamda);
    checkdata::ImpostaNomeFileTmp(baseN);
    const auto una = LeggiDanniColonne();

    EXPECT_EQ(falliti2, fallitiN);
    ASSERT_EQ(due.size(), una.size());
    int ductili = 0;
    for (std::size_t i = 0; i < una.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(due[i].Filo, una[i].Filo);
        EXPECT_EQ(due[i].Piano, una[i].Piano);
        EXPECT_EQ(due[i].TipoPGA, una[i].TipoPGA);
        EXPECT_TRUE(due[i].Blocco == una[i].Blocco);
        EXPECT_TRUE(due[i].Piede == una[i].Piede);
        EXPECT_EQ(std::memcmp(&due[i].Lamda, &una[i].Lamda, sizeof una[i].Lamda), 0)
            << due[i].Lamda.AsString() << " / " << una[i].Lamda.AsString();
        ductili += una[i].Lamda.Trovata() ? 1 : 0;
    }
    EXPECT_GT(ductili, 0);
    // The second run's yield rotations are those of its own concrete: θy by
    // hand (40 x 30 columns, bars of 14 mm) at fc = fcm / 1.35 from the
    // entry's φy and Lv, and the entry's ratio θy / demand.
    using P = checkdata::TColonnaPreFleSLU;
    const auto leggi = [](const std::vector<uint8_t>& b, std::size_t o) {
        float f = 0;
        std::memcpy(&f, b.data() + o, sizeof f);
        return static_cast<double>(f);
    };
    const double fc = dati.fcm / 1.35, fy = m.EditorMateriali.AcciaioArm(1).fyk;
    int voci = 0;
    for (const auto& c : due) {
        if (c.Blocco[P::VerCapDefDl] == 0)
            continue;
        for (std::size_t e = 0; e < 4; ++e) {
            SCOPED_TRACE("colonna " + std::to_string(c.Filo) + "/" + std::to_string(c.Piano) + " voce " +
                         std::to_string(e));
            const std::size_t o = P::VerCapDefDl + 2 + 52 * e;
            const double dom = leggi(c.Blocco, o + 16), ty = leggi(c.Blocco, o + 20), s = leggi(c.Blocco, o + 24);
            const double t = ThetaYAMano(true, leggi(c.Blocco, o + 36), leggi(c.Blocco, o + 28),
                                         e % 2 == 0 ? 40.0 : 30.0, 14, fc, fy);
            EXPECT_NEAR(ty, t, 1e-5 * t);
            if (dom > 1e-12) {
                EXPECT_NEAR(s, std::min(t / dom, 10000.0), 1e-4 * std::min(t / dom, 10000.0));
            }
            // The script's column (records kept from the LC2 run, of the
            // other concrete, would differ here).
            if (c.Filo == 1 && c.Piano == 1 && e == 0) {
                std::printf("LC1 column 1/1 foot: phi_y %.9e, Lv %.6f, demand %.9e\n", leggi(c.Blocco, o + 36),
                            leggi(c.Blocco, o + 28), dom);
                EXPECT_NEAR(ty, 5.136282107e-03, 1e-5 * 5.136282107e-03);
                EXPECT_NEAR(s, 0.725987, 1e-5 * 0.725987);
            }
            ++voci;
        }
    }
    EXPECT_EQ(voci, 4 * 12);
    // The members of the model point at the records of the run.
    for (int s = 0; s <= 2; ++s)
        for (int k = 1; k <= m.GestioneAste.numElementi(s); ++k)
            EXPECT_EQ(m.GestioneAste.getAsta1(s, k).IndiceVerifica, n.GestioneAste.getAsta1(s, k).IndiceVerifica)
                << s << " " << k;
}

// An FRP wrap confines the column's ends: it raises the collapse rotation,
// not the yield one (the wrap adds no bending steel). At the damage limit
// the wrapped column keeps the bare column's θy, every entry θy by hand on
// the bare 40 x 30 section with its bars of 14 mm.
TEST(RotazioniSLDPGA, PilastroFasciatoFRPTieneThetaY)
{
    nubrel::TInputMovra m;
    EsistenteLineareConFC(m, nubrel::DatiValutazioneEsistente().FC);
    const std::string base = (CartellaPulitaRigenerazione("calcrun_rotazioni_sld_fasciato") / "Archivio").string();
    corlin::TDatiCalcoloSEF lin;
    corlin::TDatiCalcoloPGA pga;
    CalcoloEPrimoPassoSLD(m, lin, pga, base, 1.0);
    checkdata::ImpostaNomeFileTmp(base);
    const auto nude = LeggiDanniColonne();
    ASSERT_FALSE(nude.empty());
    // The first column's collapse rotation at the life-safety state: the
    // wrap is seen there.
    const auto thetaU = [&] {
        TFallimentiPGA f;
        IdentificaElementiPGA(m, lin, pga.getPreferenze(), 1.0);
        VerificaRotazioniDuttiliPGA(m, lin, StatoLimitePGA_SLV, 1.0, f);
        checkdata::TColonna::FileApri(false);
        auto k = std::make_unique<checkdata::TColonna>();
        k->FileRead(0);
        const float c = k->TipoElementoPGA == checkdata::TEPGA_Duttile
                            ? k->Mat_CA.PreFle(0).Get<float>(checkdata::TColonnaPreFleSLU::VerCapDefDs + 2 + 20)
                            : 0.0f;
        checkdata::TColonna::FileChiudi();
        return c;
    };
    const float thetaUNuda = thetaU();
    ASSERT_GT(thetaUNuda, 0.0f);

    // Two plies of 0.165 mm CFRP over the whole first column's member.
    auto& frp = m.EditorMateriali.Frp(1);
    frp.Efd = 230;
    frp.EpsFk = 15;
    frp.EtaA = 0.85f;
    nubrel::TRecordFrp w;
    w.Imposta(0, 1, 1, 1, 0);
    w.Byte.Set<uint8_t>(252, 1);
    w.Byte.Set<float>(253, 100);
    w.Byte.Set<uint8_t>(265, 2);
    w.Byte.Set<float>(266, 0.165f);
    w.Byte.Set<float>(496, 2);
    const int idFrp = m.AggiungiFrp(w);
    int glob = 0;
    {
        checkdata::TColonna::FileApri(false);
        auto k = std::make_unique<checkdata::TColonna>();
        k->FileRead(0);
        glob = k->Aste.Id[1].Glob;
        checkdata::TColonna::FileChiudi();
    }
    int pA = 0, nA = 0;
    nubrel::TAstaMovra asta;
    m.GestioneAste.getAstaGlob(glob, pA, nA, asta);
    m.GestioneAste.MutElem(pA, nA).Asta.IdFrp = idFrp;
    EXPECT_GT(thetaU(), thetaUNuda);
    VerificheRotazioneSLDElementi(m, lin, SpostamentiPGA_SLD, 1.0);
    const auto fasciate = LeggiDanniColonne();
    ASSERT_EQ(fasciate.size(), nude.size());

    using P = checkdata::TColonnaPreFleSLU;
    const auto leggi = [](const std::vector<uint8_t>& b, std::size_t o) {
        float f = 0;
        std::memcpy(&f, b.data() + o, sizeof f);
        return static_cast<double>(f);
    };
    const double fc = m.EditorMateriali.Cls(1).fck, fy = m.EditorMateriali.AcciaioArm(1).fyk;
    ASSERT_NE(fasciate[0].Blocco[P::VerCapDefDl], 0);
    for (std::size_t e = 0; e < 4; ++e) {
        SCOPED_TRACE(e);
        const std::size_t o = P::VerCapDefDl + 2 + 52 * e;
        const double ty = leggi(fasciate[0].Blocco, o + 20);
        EXPECT_NEAR(ty, leggi(nude[0].Blocco, o + 20), 1e-7);
        const double t = ThetaYAMano(true, leggi(fasciate[0].Blocco, o + 36), leggi(fasciate[0].Blocco, o + 28),
                                     e % 2 == 0 ? 40.0 : 30.0, 14, fc, fy);
        EXPECT_NEAR(ty, t, 1e-5 * t);
    }
    // The other columns' results are the same too.
    for (std::size_t i = 1; i < nude.size(); ++i)
        EXPECT_TRUE(fasciate[i].Blocco == nude[i].Blocco) << i;
}

// The yield chord rotation of an existing column, of the same column in a
// reinforced-concrete jacket and of an existing beam at the damage limit,
// from the section's yield curvature up (riferimenti/rotazioni_sld_camicia.py):
// φy by hand at the governing combination's N, θy by C8.7.2.7a and its
// ratio to the demand. The jacketed column (10 cm all round, corner bars
// Ø20) is one monolithic 50 x 60 section, θy cut to 0.9 (C8.7.4.2.1); of
// C25/30 with B450C bars, the jacket's bars enter as bars of the existing
// steel of the same force, Ø22.156 (once rounded to Ø22: 1.4 % less steel,
// φy 0.11 % low, and not the θy the column's deformation-capacity routine
// gives the same section).
TEST(RotazioniSLDPGA, ThetaYColonnaTraveECamicia)
{
    nubrel::TInputMovra m;
    corlin::TDatiCalcoloSEF lin;
    corlin::TDatiCalcoloPGA pga;
    EsistenteSLD(m, lin, pga, "calcrun_rotazioni_sld_camicia", [](nubrel::TInputMovra&) {});
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    m.EditorMateriali.Cls(2) = vantor2::MaterClsDaClasse(25, 30);
    m.EditorMateriali.AcciaioArm(2) = vantor2::AcciaioB450C();
    ASSERT_FLOAT_EQ(m.EditorMateriali.Cls(2).fck, 250);
    ASSERT_FLOAT_EQ(m.EditorMateriali.AcciaioArm(2).fyk, 4500);
    const vantor2::TSezione nuda = m.EditorTipologie.Tipologia(1);
    ASSERT_EQ(nuda.Forma, 'R');

    // The first column's entries (foot, then head; plane 1 bends its 40 cm
    // depth) as the linear analysis gives them: each seismic combination
    // both ways and at every corner of its box, N with either sense of each
    // plane's demand; a response-curve condition's chord rotation made
    // mode by mode (the jackets now leave every end's governing corner
    // where the bare column has it).
    const std::array<double, 4> LvNudo = {159.566391, 142.456085, 95.4931259, 106.476036};
    const std::array<double, 4> domNudo = {0.00117914984, 0.00138358271, 0.000122986021, 0.000525421405};
    const std::array<double, 4> LvCamicia = {159.566391, 142.456085, 95.4931259, 106.476036};
    const std::array<double, 4> domCamicia = {0.00117914984, 0.00138358271, 0.000122986021, 0.000525421405};
    struct TCaso {
        const char* nome;
        int materiali; // the jacket's concrete and steel: -1 no jacket, 0 the column's
        std::array<double, 2> phiY;
        std::array<double, 4> thetaY, rapporto;
        const std::array<double, 4>&Lv, &domanda;
    };
    const TCaso casi[] = {
        {"nudo", -1, {6.232046e-05, 8.647111e-05},
         {6.122282e-03, 7.230244e-03, 5.1192445e-03, 6.331932e-03}, {5.192115, 5.225740, 41.62460, 12.05115}, LvNudo,
         domNudo},
        {"camicia dei materiali della colonna", 0, {4.202803e-05, 5.170988e-05},
         {4.592586e-03, 4.919647e-03, 4.2275077e-03, 4.569640e-03}, {3.894828, 3.555731, 34.37389, 8.697095},
         LvCamicia, domCamicia},
        {"camicia C25/30 B450C", 2, {4.136330e-05, 5.085916e-05},
         {4.496168e-03, 4.803268e-03, 4.1438676e-03, 4.462443e-03}, {3.813059, 3.471616, 33.69381, 8.493074},
         LvCamicia, domCamicia},
    };
    const double N[4] = {2521.16675, 2888.51050, 2521.16675, 2888.51050};
    using P = checkdata::TColonnaPreFleSLU;
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        vantor2::TSezione s = nuda;
        if (k.materiali >= 0) {
            vantor2::Consolidamento_Record j;
            j.Nome = "Camicia 10 cm";
            j.Tipo = 15;
            j.R[1] = j.R[2] = 10;
            j.B[1] = 20; // corner bars
            j.B[2] = 16; // no bars between them
            j.B[6] = 15;
            j.B[7] = 8; // stirrups
            j.B[8] = j.B[9] = static_cast<uint8_t>(k.materiali);
            s.NumConsolidamenti = 1;
            s.Consolidamenti[1] = static_cast<uint8_t>(m.EditorConsolidamenti.Aggiungi(j) + 1);
        }
        m.ModificaTipologia(1, s);
        // The column's own deformation-capacity routine at the damage limit
        // (on the ductile members: every member taken as ductile) works the
        // same θy out of the existing section and the jacket.
        auto pref = pga.getPreferenze();
        pref.ClassificazioneImposta = 1;
        pref.ClasseImposta = 1;
        IdentificaElementiPGA(m, lin, pref, 1.0);
        TFallimentiPGA f;
        VerificaRotazioniDuttiliPGA(m, lin, StatoLimitePGA_SLD, 1.0, f);
        VerificheRotazioneSLDElementi(m, lin, SpostamentiPGA_SLD, 1.0);
        checkdata::TColonna::FileApri(false);
        auto c = std::make_unique<checkdata::TColonna>();
        c->FileRead(0);
        checkdata::TColonna::FileChiudi();
        ASSERT_EQ(c->Tipologia, 1);
        const auto pf = c->Mat_CA.PreFle(2);
        for (std::size_t e = 0; e < 4; ++e) {
            SCOPED_TRACE(e);
            const TVoceSLDMembro v = LeggiVoceSLDMembro(pf, P::VerCapDefDl, e);
            ASSERT_TRUE(v.Eseguita);
            EXPECT_NEAR(pf.Get<float>(P::VerCapDefDl + 2 + 52 * e + 8), N[e], 1e-5 * N[e]);
            EXPECT_NEAR(v.Lv, k.Lv[e], 1e-5 * k.Lv[e]);
            EXPECT_NEAR(v.Domanda, k.domanda[e], 1e-5 * k.domanda[e]);
            EXPECT_NEAR(v.PhiY, k.phiY[e % 2], 5e-5 * k.phiY[e % 2]);
            EXPECT_NEAR(v.ThetaY, k.thetaY[e], 5e-5 * k.thetaY[e]);
            EXPECT_FLOAT_EQ(v.ThetaYVoce, v.ThetaY);
            EXPECT_NEAR(v.Rapporto, k.rapporto[e], 5e-5 * k.rapporto[e]);
            const TVoceSLDMembro d = LeggiVoceSLDMembro(pf, P::VerCapDefDs, e);
            EXPECT_EQ(d.Comb, v.Comb);
            EXPECT_FLOAT_EQ(d.PhiY, v.PhiY);
            EXPECT_FLOAT_EQ(d.ThetaY, v.ThetaY);
        }
        if (k.materiali >= 0)
            continue;
        // The beam on line 1-2 at the first storey, its two ends.
        int num = 0;
        for (int n = 1; n <= m.GestioneAste.numElementi(1) && num == 0; ++n) {
            const auto a = m.GestioneAste.getAsta1(1, n);
            if (a.TipoAsta == nubrel::TTipoAsta::Trave && a.Filo1 == 1 && a.Filo2 == 2)
                num = n;
        }
        ASSERT_GT(num, 0);
        checkdata::TCampata::FileApri(false);
        auto t = std::make_unique<checkdata::TCampata>();
        bool trovata = false;
        for (int64_t i = 0; i < checkdata::TCampata::FileSize() && !trovata; ++i) {
            t->FileRead(i);
            trovata = t->Mater == checkdata::MatCA && t->Aste.Conta() == 1 && t->Aste.Id[1].LocPia == 1 &&
                      t->Aste.Id[1].LocNum == num;
        }
        checkdata::TCampata::FileChiudi();
        ASSERT_TRUE(trovata);
        // The far end governs with its seismic part reversed.
        const double LvT[2] = {99.6457443, 132.386078}, domT[2] = {0.000786433462, 0.000459486182};
        const double thetaT[2] = {4.5435441e-03, 4.8003303e-03}, rapT[2] = {5.777404, 10.44717};
        for (std::size_t e = 0; e < 2; ++e) {
            SCOPED_TRACE("trave " + std::to_string(e));
            const TVoceSLDMembro v = LeggiVoceSLDMembro(t->Mat_CA.PreFle(0), checkdata::TCampataPreFleSLU::VerCapDefDl, 2 * e);
            ASSERT_TRUE(v.Eseguita);
            EXPECT_NEAR(v.Lv, LvT[e], 1e-5 * LvT[e]);
            EXPECT_NEAR(v.Domanda, domT[e], 1e-5 * domT[e]);
            EXPECT_NEAR(v.PhiY, 4.570236e-05, 5e-5 * 4.570236e-05);
            EXPECT_NEAR(v.ThetaY, thetaT[e], 5e-5 * thetaT[e]);
            EXPECT_NEAR(v.Rapporto, rapT[e], 5e-5 * rapT[e]);
        }
    }
}
