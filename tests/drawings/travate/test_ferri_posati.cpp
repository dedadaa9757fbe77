// The bar record of the beam lines: laid once when the drawing data are
// prepared, then read by the elevation and by the rebar schedule (and
// through it the bills), never laid again on their own. A record changed
// by hand shows in the elevation's labels and in the schedule alike; a line
// whose bars could not be laid stops its sheet with the reason; the labels
// of every elevation of the examples are the schedule's bars exactly.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>

#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UDistinteFerri.h"
#include "checks/bars/UFerriPosatiTravate.h"
#include "checks/bars/UFerriTravata.h"
#include "drawings/EsempioDisegni.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/travate/UFaseTravata.h"
#include "drawings/travate/UFerriTelaioModificati.h"
#include "drawings/travate/UGraficizzazione_Travata.h"
#include "platform/corlin/Fem_Fili.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Errori.h"

using namespace drawings;
namespace fs = std::filesystem;

namespace ferri_posati {

namespace {

std::vector<checkdata::TTravata> Linee()
{
    checkdata::TTravata::FileApri(false);
    const int n = static_cast<int>(checkdata::TTravata::FileSize());
    std::vector<checkdata::TTravata> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        v[static_cast<std::size_t>(i)].FileRead(i);
    checkdata::TTravata::FileChiudi();
    return v;
}

// The labels "n ø d L=l" of the elevation of line i: count per (d, l).
using TEtichette = std::map<std::pair<int, int>, long>;
TEtichette Etichette(const vantor::TDXFReaderD& dxf)
{
    TEtichette r;
    for (const auto& en : dxf.Disegno().entita) {
        int nb = 0, d = 0, L = 0;
        if (en.tipo == vantor::DxfTipo::Testo &&
            std::sscanf(en.testo.c_str(), "%d\xC3\xB8%d L=%d", &nb, &d, &L) == 3)
            r[{d, L}] += nb;
    }
    return r;
}

TEtichette Prospetto(const nubrel::TInputMovra& m, int i, const checkdata::TTravata& rec, long* staffe = nullptr)
{
    TDatiTravata t;
    GeneraDisegnoTravata(t, m, i, rec);
    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    TArrayFerroTravata ferri;
    DisegnaProspettoTravata(t, ctx, TControlloDxf(dxf), m, i, false, ferri, false);
    // One line a stirrup along the elevation.
    if (staffe)
        for (const auto& en : dxf.Disegno().entita)
            *staffe += en.tipo == vantor::DxfTipo::Linea && en.layer == checkdata::NomeLivelloDisegno(checkdata::GDL_LIV_STAFFE);
    return Etichette(dxf);
}

// The schedule's beam stirrups: the closed hoops, one a stirrup row.
long StaffeDistinta()
{
    long n = 0;
    for (const auto& v : checkdata::LeggiDistintaFerri())
        if (v.TipoFerro == checkdata::TDF_StafCampata && v.Ferro.Nv == 5)
            for (int32_t k : v.NumPerPiano)
                n += k;
    return n;
}

// The schedule's beam-line bars: count per (d, L).
TEtichette Distinta()
{
    TEtichette r;
    for (const auto& v : checkdata::LeggiDistintaFerri())
        if (v.TipoFerro == checkdata::TDF_LongCampata) {
            long n = 0;
            for (int32_t k : v.NumPerPiano)
                n += k;
            r[{v.Ferro.fi, static_cast<int>(std::lround(v.Luce))}] += n;
        }
    return r;
}

double Peso(const TEtichette& e)
{
    double p = 0;
    for (const auto& [k, n] : e)
        p += static_cast<double>(n) * checkdata::PesoFerri(k.first, k.second / 100.0);
    return p;
}

bool Longitudinale(const checkdata::TFerroTravata& f) { return f.Nv >= 2 && f.Num > 0; }

} // namespace

// The record is on disk after the preparation, one entry per line, every
// line laid; the lines laid again give the same record.
TEST(FerriPosati, UnaVoltaDopoLePreparazioneEStabile)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    ASSERT_TRUE(fs::exists(checkdata::NomeFileLavoro(".FerriTravate")));
    const auto linee = Linee();
    const auto prima = checks::FerriPosatiTravate(e.Modello);
    ASSERT_EQ(prima.size(), linee.size());
    for (std::size_t i = 0; i < prima.size(); ++i) {
        EXPECT_TRUE(prima[i].Posata) << i << ": " << prima[i].Errore;
        EXPECT_TRUE(std::any_of(prima[i].Ferri.begin(), prima[i].Ferri.end(), Longitudinale)) << i;
    }
    checks::AnnullaFerriPosatiTravate();
    EXPECT_FALSE(fs::exists(checkdata::NomeFileLavoro(".FerriTravate")));
    const auto dopo = checks::FerriPosatiTravate(e.Modello);
    ASSERT_TRUE(fs::exists(checkdata::NomeFileLavoro(".FerriTravate")));
    ASSERT_EQ(dopo.size(), prima.size());
    for (std::size_t i = 0; i < prima.size(); ++i) {
        ASSERT_EQ(dopo[i].Ferri.size(), prima[i].Ferri.size()) << i;
        for (std::size_t b = 0; b < prima[i].Ferri.size(); ++b) {
            const auto& x = prima[i].Ferri[b];
            const auto& y = dopo[i].Ferri[b];
            EXPECT_EQ(x.Num, y.Num);
            EXPECT_EQ(x.fi, y.fi);
            EXPECT_EQ(x.Nv, y.Nv);
            EXPECT_EQ(x.Vertici, y.Vertici);
        }
    }
}

// One source: the first bar of the first line given two more bars in the
// record shows two more in the elevation's label and in the schedule; the
// record laid again puts both back.
TEST(FerriPosati, ProspettoEDistintaLeggonoIlRecord)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const auto linee = Linee();
    ASSERT_FALSE(linee.empty());
    auto rec = checks::FerriPosatiTravate(e.Modello);
    ASSERT_FALSE(rec.empty());
    auto it = std::find_if(rec[0].Ferri.begin(), rec[0].Ferri.end(), Longitudinale);
    ASSERT_NE(it, rec[0].Ferri.end());
    const auto disegnoPrima = Prospetto(e.Modello, 0, linee[0]);
    checks::CreaDistinteFerri(e.Modello, nullptr);
    const auto distintaPrima = Distinta();

    const float L = checks::TListaDistinta::LunghezzaFerro(*it, false);
    const std::pair<int, int> chiave{it->fi, static_cast<int>(std::lround(L))};
    it->Num += 2;
    checks::ScriviFerriPosatiTravate(rec);
    auto disegno = Prospetto(e.Modello, 0, linee[0]);
    checks::CreaDistinteFerri(e.Modello, nullptr);
    auto distinta = Distinta();
    EXPECT_EQ(disegno[chiave], disegnoPrima.at(chiave) + 2);
    EXPECT_EQ(distinta[chiave], distintaPrima.at(chiave) + 2);

    checks::AnnullaFerriPosatiTravate();
    EXPECT_EQ(Prospetto(e.Modello, 0, linee[0]), disegnoPrima);
    checks::CreaDistinteFerri(e.Modello, nullptr);
    EXPECT_EQ(Distinta(), distintaPrima);
}

// A record laid from other spans than the span file now holds (written
// since, by a check or an edit) is not read: the lines are laid again.
TEST(FerriPosati, CampateCambiateRecordPosatoDiNuovo)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const auto buono = checks::FerriPosatiTravate(e.Modello);
    auto rec = buono;
    auto it = std::find_if(rec[0].Ferri.begin(), rec[0].Ferri.end(), Longitudinale);
    ASSERT_NE(it, rec[0].Ferri.end());
    const auto k = static_cast<std::size_t>(it - rec[0].Ferri.begin());
    it->Num += 2;
    checks::ScriviFerriPosatiTravate(rec);
    EXPECT_EQ(checks::FerriPosatiTravata(e.Modello, 0).Ferri[k].Num, buono[0].Ferri[k].Num + 2);
    const fs::path campate = checkdata::NomeFileLavoro(".Campate");
    fs::last_write_time(campate, fs::last_write_time(campate) + std::chrono::seconds(2));
    EXPECT_EQ(checks::FerriPosatiTravata(e.Modello, 0).Ferri[k].Num, buono[0].Ferri[k].Num);
}

// Bars edited by hand in the rebar editor (kept in cm, as the editor draws
// them) go into the schedule the drawings prepare, and so into the bills,
// as into the elevation: three more bars of the first bar of the first
// line in both; without the edit, the record's bars again.
TEST(FerriPosati, FerriModificatiNellaDistinta)
{
    // The schedule takes the edited bars through the beam-line phase,
    // registered as the program registers it.
    drawings::RegistraFaseTravata();
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const auto linee = Linee();
    const auto rec = checks::FerriPosatiTravata(e.Modello, 0);
    drawings::PreparaDatiDisegni(e.Modello, nullptr, false);
    const auto distintaPrima = Distinta();
    TFerriTelaio voce{0, rec.Ferri};
    std::size_t primo = voce.fe.size();
    for (std::size_t b = 0; b < voce.fe.size(); ++b) {
        auto& f = voce.fe[b];
        for (int k = 1; k <= f.Nv; ++k) {
            f.Vertici[static_cast<std::size_t>(k)].x /= 10;
            f.Vertici[static_cast<std::size_t>(k)].y /= 10;
        }
        if (primo == voce.fe.size() && Longitudinale(f))
            primo = b;
    }
    ASSERT_LT(primo, voce.fe.size());
    voce.fe[primo].Num += 3;
    const float L = checks::TListaDistinta::LunghezzaFerro(rec.Ferri[primo], false);
    const std::pair<int, int> chiave{rec.Ferri[primo].fi, static_cast<int>(std::lround(L))};
    const TArrayFerriTelai modificati{voce};
    ASSERT_TRUE(SalvaFerriTelaioModificati(checkdata::NomeFileTmp(), modificati));
    drawings::PreparaDatiDisegni(e.Modello, nullptr, false);
    EXPECT_EQ(Distinta()[chiave], distintaPrima.at(chiave) + 3);
    {
        TDatiTravata t;
        GeneraDisegnoTravata(t, e.Modello, 0, linee[0]);
        vantor::TDXFReaderD dxf;
        TContestoDisegno ctx;
        TArrayFerroTravata ferri;
        DisegnaProspettoTravata(t, ctx, TControlloDxf(dxf), e.Modello, 0, false, ferri, false, &modificati);
        EXPECT_EQ(Etichette(dxf)[chiave], Prospetto(e.Modello, 0, linee[0]).at(chiave) + 3);
    }
    fs::remove(checkdata::NomeFileTmp().string() + kEstensioneFerriTelaio);
    drawings::PreparaDatiDisegni(e.Modello, nullptr, false);
    EXPECT_EQ(Distinta(), distintaPrima);
}

// The drawing options that move bars (the stubs' legs) are those the
// checks laid with: with the preferences as they were, every line is laid
// as checked; with the legs switched off after the checks, a line whose
// bars then differ from the checked ones is refused with the section and
// both layouts, never drawn with bars nobody checked; with the preference
// back the lines are laid again as before.
TEST(FerriPosati, OpzioniCambiateDopoLeVerificheFermanoLaTavola)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    auto& pref = checkdata::PreferenzeGraficizzazione();
    const auto salvate = pref;
    PreparaDatiDisegni(e.Modello, nullptr, true);
    const auto buono = checks::FerriPosatiTravate(e.Modello);
    for (std::size_t i = 0; i < buono.size(); ++i)
        EXPECT_TRUE(buono[i].Posata) << "travata " << i + 1 << ": " << buono[i].Errore;
    pref.AmmorsamentiMonconi = !salvate.AmmorsamentiMonconi;
    PreparaDatiDisegni(e.Modello, nullptr, true);
    const auto cambiato = checks::FerriPosatiTravate(e.Modello);
    int rifiutate = 0;
    for (const auto& l : cambiato)
        if (!l.Posata) {
            ++rifiutate;
            EXPECT_NE(l.Errore.find("verificate "), std::string::npos) << l.Errore;
            EXPECT_NE(l.Errore.find("eseguire di nuovo le verifiche"), std::string::npos) << l.Errore;
        }
    EXPECT_GT(rifiutate, 0);
    pref = salvate;
    PreparaDatiDisegni(e.Modello, nullptr, true);
    const auto dopo = checks::FerriPosatiTravate(e.Modello);
    ASSERT_EQ(dopo.size(), buono.size());
    for (std::size_t i = 0; i < dopo.size(); ++i) {
        EXPECT_TRUE(dopo[i].Posata) << "travata " << i + 1 << ": " << dopo[i].Errore;
        EXPECT_EQ(dopo[i].Ferri.size(), buono[i].Ferri.size());
    }
}

// A line the layout could not lay, or laid without a longitudinal bar
// where its sections ask some, is an error with the reason: no sheet of
// stirrups alone.
TEST(FerriPosati, TravataSenzaBarreFermaLaTavola)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    const auto linee = Linee();
    const auto buono = checks::FerriPosatiTravate(e.Modello);
    struct TCaso {
        bool posata;
        bool vuota;
        std::string atteso;
    };
    const TCaso casi[] = {
        {false, true, "barre longitudinali non posate (prova: tre strati non bastano), tavola non disegnata"},
        {true, true, "nessuna barra longitudinale posata per le campate verificate, tavola non disegnata"},
    };
    for (const auto& c : casi) {
        auto rec = buono;
        rec[0].Posata = c.posata;
        rec[0].Errore = c.posata ? "" : "prova: tre strati non bastano";
        if (c.vuota)
            rec[0].Ferri.clear();
        checks::ScriviFerriPosatiTravate(rec);
        const std::string testa = "Travata 1 (piano " + std::to_string(linee[0].Piano) + ", telaio " +
                                  std::to_string(linee[0].NumTel) + "): ";
        try {
            Prospetto(e.Modello, 0, linee[0]);
            ADD_FAILURE() << "nessun errore per " << c.atteso;
        } catch (const vantor::EMovra& x) {
            EXPECT_EQ(std::string(x.what()), testa + c.atteso);
        }
    }
    checks::AnnullaFerriPosatiTravate();
}

// Every elevation of each example against the schedule: the labels' bars,
// counted per diameter and length, are the schedule's beam-line bars, and
// so their steel is the schedule's to the last gram; the stirrups the
// elevations draw are the schedule's (it listed one more a span: the frame
// example 1 422 drawn, 1 470 scheduled; the plinths example 1 446 and
// 1 494; the walls example 626 and 646; tests/checks/riferimenti/
// staffe_campata.py).
class FerriPosatiEsempi : public ::testing::TestWithParam<const char*> {};
TEST_P(FerriPosatiEsempi, EtichetteComeLaDistinta)
{
    auto& e = esempio_disegni::EsempioCalcolato(GetParam());
    const auto linee = Linee();
    ASSERT_FALSE(linee.empty());
    checks::CreaDistinteFerri(e.Modello, nullptr);
    const auto distinta = Distinta();
    const auto posati = checks::FerriPosatiTravate(e.Modello);
    TEtichette disegno;
    long staffe = 0;
    for (std::size_t i = 0; i < linee.size(); ++i) {
        EXPECT_EQ(checks::ErroreFerriPosatiTravata(posati[i], static_cast<int>(i), linee[i].Piano, linee[i].NumTel),
                  "");
        TEtichette d;
        try {
            d = Prospetto(e.Modello, static_cast<int>(i), linee[i], &staffe);
        } catch (const std::exception& x) {
            ADD_FAILURE() << "travata " << i + 1 << ": " << x.what();
        }
        EXPECT_FALSE(d.empty()) << "travata " << i + 1;
        for (const auto& [k, n] : d)
            disegno[k] += n;
    }
    EXPECT_EQ(disegno, distinta);
    EXPECT_DOUBLE_EQ(Peso(disegno), Peso(distinta));
    EXPECT_GT(staffe, 0);
    EXPECT_EQ(staffe, StaffeDistinta());
    std::printf("%s: %ld staffe disegnate\n", GetParam(), staffe);
}
INSTANTIATE_TEST_SUITE_P(Esempi, FerriPosatiEsempi,
                         ::testing::Values("esempio.mvq", "esempio_plinti.mvq", "esempio_pareti.mvq", "esempio_esistente.mvq"));

// The lines are laid side by side, each worker reading its spans from a
// stream of its own, the lines with walls from the files: every line's
// bars are those the line laid alone from the span file gives, bar for
// bar and byte for byte, and the record is the same whatever the threads.
class FerriPosatiFili : public ::testing::TestWithParam<const char*> {};
TEST_P(FerriPosatiFili, ComeLaLineaPosataDaSola)
{
    auto& e = esempio_disegni::EsempioCalcolato(GetParam());
    const auto linee = Linee();
    ASSERT_FALSE(linee.empty());
    const auto byte = [](const std::vector<checkdata::TFerroTravata>& ferri) {
        vantor::TFlussoMemoria s;
        for (const auto& f : ferri)
            checkdata::ScriviFerroTravata(s, f);
        return s.Dati();
    };
    const int prima = corlin::fem::FiliCalcolo::Richiesti();
    std::vector<std::vector<uint8_t>> file;
    std::vector<checks::TFerriPosatiTravata> posati;
    for (int fili : {1, 4}) {
        corlin::fem::FiliCalcolo::Richiesti(fili);
        posati = checks::PosaFerriTravate(e.Modello);
        std::ifstream in(checkdata::NomeFileLavoro(".FerriTravate"), std::ios::binary);
        file.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    corlin::fem::FiliCalcolo::Richiesti(prima);
    EXPECT_FALSE(file[0].empty());
    EXPECT_EQ(file[0], file[1]);
    ASSERT_EQ(posati.size(), linee.size());
    int conBarre = 0;
    for (std::size_t i = 0; i < linee.size(); ++i) {
        auto t = linee[i];
        checks::TArrayFerroTravata ferri;
        std::string errore;
        checks::CreaFerriTravata(e.Modello, true, t, ferri, false, nullptr, nullptr, &errore);
        EXPECT_EQ(byte(posati[i].Ferri), byte(ferri)) << "travata " << i + 1;
        if (t.EsitoVerifica != checkdata::EV_OK)
            EXPECT_FALSE(posati[i].Posata) << "travata " << i + 1;
        conBarre += !ferri.empty();
    }
    EXPECT_GT(conBarre, 0);
}
INSTANTIATE_TEST_SUITE_P(Esempi, FerriPosatiFili, ::testing::Values("esempio.mvq", "esempio_pareti.mvq"));

namespace {

// The level run of a bar (its longest segment at one depth), mm.
struct TCorsa {
    float X0 = 0, X1 = 0, Y = 0;
    bool Valida = false;
};
TCorsa Corsa(const checkdata::TFerroTravata& f)
{
    TCorsa c;
    for (int k = 1; k < f.Nv; ++k) {
        const auto& a = f.Vertici[static_cast<std::size_t>(k)];
        const auto& b = f.Vertici[static_cast<std::size_t>(k + 1)];
        if (std::fabs(a.y - b.y) < 0.5f && std::fabs(b.x - a.x) > c.X1 - c.X0)
            c = {std::min(a.x, b.x), std::max(a.x, b.x), a.y, true};
    }
    return c;
}

bool Superiore(uint8_t t)
{
    using namespace checkdata;
    return t == TF_DirittoSup || t == TF_MonconeSupSx || t == TF_MonconeSupDx || t == TF_DirittoAlaSup;
}
bool Inferiore(uint8_t t)
{
    using namespace checkdata;
    return t == TF_DirittoInf || t == TF_MonconeInfSx || t == TF_MonconeInfDx || t == TF_DirittoAlaInf;
}

// l0 of EN 1992-1-1 8.7.3 (8.10), (8.11) by hand for a contact lap (alpha1
// = alpha2 = 1, alpha6 = 1.5): lb,rqd = fi/4 fyd/fbd, fbd = 2.25 eta1 fctd
// (eta1 0.7 in poor bond, Fig. 8.2: a bar more than 250 mm above the bottom
// of a member deeper than 250 mm, up to 600 mm), fi <= 32; MPa, mm.
double L0AMano(double fi, double fyk, double fctk, double h, double profondita)
{
    const bool buona = h <= 250 || (h <= 600 && h - profondita <= 250) || (h > 600 && profondita >= 300);
    const double fbd = 2.25 * (buona ? 1.0 : 0.7) * fctk / 1.5;
    const double lb = fi / 4 * (fyk / 1.15) / fbd;
    return std::max({1.5 * lb, 0.3 * 1.5 * lb, 15 * fi, 200.0});
}

} // namespace

// Every lap of every beam line of the frame and the plinths examples (two
// pieces of one kind, count and diameter at one depth, each running past
// the other's end) is at least the code's l0 in the bond of its depth,
// worked by hand (riferimenti/sovrapposizioni_esempi.py: 1089.7 mm for a
// top bar of 14 in poor bond, C25/30 and B450C, 762.8 in good bond).
class SovrapposizioniEsempi : public ::testing::TestWithParam<const char*> {};
TEST_P(SovrapposizioniEsempi, NessunaPiuCortaDiL0)
{
    auto& e = esempio_disegni::EsempioCalcolato(GetParam());
    const auto linee = Linee();
    const auto posati = checks::FerriPosatiTravate(e.Modello);
    EXPECT_NEAR(L0AMano(14, 450, 1.795475, 500, 40), 1089.7, 0.1);
    EXPECT_NEAR(L0AMano(14, 450, 1.795475, 500, 460), 762.8, 0.1);
    checkdata::TCampata::FileApri(false);
    const bool conPareti = fs::exists(checkdata::NomeFileLavoro(".Pareti"));
    if (conPareti)
        checkdata::TParete::FileApri(false);
    int giunti = 0;
    double minimo = 1e9;
    for (std::size_t i = 0; i < linee.size(); ++i) {
        const auto fam = checks::LeggiFamiglieTravata(e.Modello, linee[i], false);
        const auto& l = fam.Angolo;
        ASSERT_FALSE(l.Campate.empty());
        const auto& f = posati[i].Ferri;
        for (std::size_t a = 0; a < f.size(); ++a)
            for (std::size_t b = 0; b < f.size(); ++b) {
                const auto& A = f[a];
                const auto& B = f[b];
                if (a == b || A.TipoFerro != B.TipoFerro || A.Num != B.Num || A.fi != B.fi ||
                    !(Superiore(A.TipoFerro) || Inferiore(A.TipoFerro)))
                    continue;
                const auto ca = Corsa(A), cb = Corsa(B);
                if (!ca.Valida || !cb.Valida || std::fabs(ca.Y - cb.Y) > 5 || !(ca.X0 < cb.X0 && cb.X0 < ca.X1 && ca.X1 < cb.X1))
                    continue;
                const float xm = (cb.X0 + ca.X1) / 2;
                std::size_t v = 0;
                while (v + 1 < l.Campate.size() && xm > l.Campate[v].Xf)
                    ++v;
                const auto& c = l.Campate[v];
                // The material table's daN/cm2 to MPa.
                const double l0 = L0AMano(A.fi, c.Mat.fyk / 10.0, c.Mat.fctk / 10.0, c.Altezza, -ca.Y);
                const double lap = ca.X1 - cb.X0;
                if (lap > 2.5 * l0)
                    continue;
                ++giunti;
                minimo = std::min(minimo, lap / l0);
                EXPECT_GE(lap, l0 - 1.0) << "travata " << i + 1 << " (piano " << linee[i].Piano << ", telaio "
                                         << linee[i].NumTel << "): " << A.Num << "\xC3\xB8" << int(A.fi) << " a "
                                         << -ca.Y << " mm, sovrapposizione " << cb.X0 << "-" << ca.X1;
            }
    }
    if (conPareti)
        checkdata::TParete::FileChiudi();
    checkdata::TCampata::FileChiudi();
    EXPECT_GT(giunti, 0);
    std::printf("%s: %d sovrapposizioni, la piu' corta %.3f l0\n", GetParam(), giunti, minimo);
}
INSTANTIATE_TEST_SUITE_P(Esempi, SovrapposizioniEsempi, ::testing::Values("esempio.mvq", "esempio_plinti.mvq"));


// The anchorages of the frame example's lines with the cd of where their
// bars lie, axis 45 mm inside the faces (the cover 30 to the Ø8 stirrup,
// the stirrup and half the Ø14 bar): every laid through bar's anchorage at
// either end, and every stub's in its span, as worked by hand (riferimenti/ancoraggi_cd_esempio.py): the
// foundation's Telaio 1, 4 bars a face, cd = a/2 = 28: 648.37 on top
// (poor bond, fbd / 1.5 of the example's NTC 2018), 432.25 at the bottom;
// Piano 1 Telaio 1, 7 bars on top (a/2 = 10.5, alpha2 = 1): 762.78, 4
// through at the bottom as the foundation's, cd = 28: 432.25 (no stubs:
// the response-curve moments between stations read on their straight line).
TEST(FerriPosati, AncoraggiDalCdDoveStannoLeBarre)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    const auto linee = Linee();
    const auto posati = checks::FerriPosatiTravate(e.Modello);
    ASSERT_EQ(posati.size(), linee.size());
    struct Caso {
        int piano, telaio;
        int32_t sup, inf;
        float cdSup, cdInf, ancSup, ancInf;
    };
    const Caso casi[] = {{0, 1, 4, 4, 28.0f, 28.0f, 648.37f, 432.25f}, {1, 1, 7, 4, 10.5f, 28.0f, 762.78f, 432.25f}};
    checkdata::TCampata::FileApri(false);
    for (const auto& c : casi) {
        std::size_t i = 0;
        while (i < linee.size() && (linee[i].Piano != c.piano || linee[i].NumTel != c.telaio))
            ++i;
        ASSERT_LT(i, linee.size()) << c.piano << " " << c.telaio;
        const auto fam = checks::LeggiFamiglieTravata(e.Modello, linee[i], false);
        const auto& l = fam.Angolo;
        EXPECT_FLOAT_EQ(l.Copriferro, 45.0f);
        for (std::size_t v = 0; v < l.Campate.size(); ++v) {
            const auto& cl = l.Campate[v];
            ASSERT_FLOAT_EQ(cl.Larghezza, 300.0f);
            ASSERT_EQ(cl.FerriSup, c.sup);
            ASSERT_EQ(cl.FerriInf, c.inf);
            EXPECT_NEAR(checks::AncoraggioBarraLinea(l, v, 14, 45, 1, false).cd, c.cdSup, 1e-4f) << i << " " << v;
            EXPECT_NEAR(checks::AncoraggioBarraLinea(l, v, 14, 455, 2, false).cd, c.cdInf, 1e-4f) << i << " " << v;
        }
        // A stub's end at its support keeps the drawing options' tie-in
        // length on top of its anchorage: its end in the span is the one
        // worked here.
        int barre = 0;
        for (const auto& f : posati[i].Ferri) {
            using namespace checkdata;
            const bool diritto = f.TipoFerro == TF_DirittoSup || f.TipoFerro == TF_DirittoInf;
            const bool moncone = f.TipoFerro == TF_MonconeSupSx || f.TipoFerro == TF_MonconeSupDx ||
                                 f.TipoFerro == TF_MonconeInfSx || f.TipoFerro == TF_MonconeInfDx;
            if (!Longitudinale(f) || f.fi != 14 || !(diritto || moncone))
                continue;
            ++barre;
            const float atteso = Superiore(f.TipoFerro) ? c.ancSup : c.ancInf;
            if (diritto)
                EXPECT_NEAR(f.AncIni, atteso, 0.01f) << i << " " << int(f.TipoFerro);
            EXPECT_NEAR(f.AncFin, atteso, 0.01f) << i << " " << int(f.TipoFerro);
        }
        EXPECT_GE(barre, 3) << i;
    }
    checkdata::TCampata::FileChiudi();
}

} // namespace ferri_posati
