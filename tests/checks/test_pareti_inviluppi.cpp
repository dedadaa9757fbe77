// The envelopes over the height of a dissipative RC wall applied storey by
// storey: a three-storey cantilever wall (lw 200, storeys of 300 cm) whose
// storeys are checked with the design moment of the critical zone's
// envelope and the shear envelope, against riferimenti/pareti_inviluppi.py.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UPareteApertureProgetto.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;

namespace {

// The script's cantilever: F 10000, 20000, 30000 daN at z 300, 600, 900.
constexpr double AltezzaPianoInv = 300;
double TaglioMensolaInv(double z)
{
    double v = 0;
    for (int k = 1; k <= 3; ++k)
        if (AltezzaPianoInv * k > z)
            v += 10000.0 * k;
    return v;
}
double MomentoMensolaInv(double z)
{
    double m = 0;
    for (int k = 1; k <= 3; ++k)
        if (AltezzaPianoInv * k > z)
            m += 10000.0 * k * (AltezzaPianoInv * k - z);
    return m;
}

// The envelope rows of one section: the least and the largest in-plane
// moment, the storey's shear with both signs, 1000 kN of compression.
std::vector<std::vector<double>> RigheInv(double M, double V)
{
    return {std::vector<double>(7, 0.0), {0, -V, 0, -100000, 0, -M, 0}, {0, V, 0, -100000, 0, M, 0}};
}

// Solver wall g is storey g of the pile.
class TSollecitazioniMensolaInv : public ISollecitazioniMaschi {
public:
    int PianoNaN = 0;
    void Sollecitazioni(int g, corlin::TTipoVerifica, bool, bool, TMatriceSollMaschio& m) override
    {
        const double z0 = AltezzaPianoInv * (g - 1), z1 = z0 + AltezzaPianoInv;
        const double V = TaglioMensolaInv(z0);
        m = {RigheInv(MomentoMensolaInv(z0), V), RigheInv(MomentoMensolaInv(z1), V)};
        if (g == PianoNaN)
            m[1][2][5] = std::numeric_limits<double>::quiet_NaN();
    }
    TSollCondizioneMaschio SollecitazioniCondizione(int, int, corlin::TTipoVerifica) override { return {}; }
};

float SingleInv(const uint8_t* p, std::size_t off)
{
    float v;
    std::memcpy(&v, p + off, 4);
    return v;
}

} // namespace

// The pile's routine on the script's six sections, and the rows it raises.
// Script: hcr 200, H 900, slender; moments 42e6, 36e6, 36e6, 18e6, 18e6, 0;
// V(H/3) 55000, shears 60000, 60000, 50000, 50000, 42500, 30000. Class N,
// a squat wall under the current rules, or bad heights: nothing changes.
TEST(PareteInviluppiPila, MensolaTrePianiAMano)
{
    std::vector<TSezioneInviluppoParete> s;
    for (int k = 0; k < 3; ++k)
        for (int e = 0; e < 2; ++e) {
            TSezioneInviluppoParete x;
            ASSERT_TRUE(SezioneInviluppoRighe(
                RigheInv(MomentoMensolaInv(AltezzaPianoInv * (k + e)), TaglioMensolaInv(AltezzaPianoInv * k)),
                AltezzaPianoInv * (k + e), x));
            s.push_back(x);
        }
    EXPECT_DOUBLE_EQ(s[0].MMin, -42e6);
    EXPECT_DOUBLE_EQ(s[0].MMax, 42e6);
    TDatiInviluppiPila d;
    d.Normativa = vantor::TNormativa::DM2018;
    d.Classe = 'B';
    d.lw = 200;
    const std::vector<double> h(3, AltezzaPianoInv);
    const auto r = InviluppiPilaParete(d, h, s);
    EXPECT_TRUE(r.Momenti && r.Taglio && r.Snella);
    EXPECT_DOUBLE_EQ(r.hcr, 200);
    EXPECT_DOUBLE_EQ(r.H, 900);
    const double M[6] = {42e6, 36e6, 36e6, 18e6, 18e6, 0};
    const double V[6] = {60000, 60000, 50000, 50000, 42500, 30000};
    ASSERT_EQ(r.Sezioni.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(r.Sezioni[i].MMax, M[i], 1) << i;
        EXPECT_NEAR(r.Sezioni[i].MMin, -M[i], 1) << i;
        EXPECT_NEAR(r.Sezioni[i].V, V[i], 1e-6) << i;
    }
    // Storey 3's base rows: the moments to ±18e6, the shear to 42500.
    auto righe = RigheInv(9e6, 30000);
    ApplicaInviluppoRighe(righe, r.Sezioni[4]);
    EXPECT_NEAR(righe[1][5], -18e6, 1);
    EXPECT_NEAR(righe[2][5], 18e6, 1);
    EXPECT_NEAR(righe[1][1], -42500, 1e-6);
    EXPECT_NEAR(righe[2][1], 42500, 1e-6);
    EXPECT_DOUBLE_EQ(righe[1][3], -100000);
    // Rows of one moment sign still take both envelope moments.
    std::vector<std::vector<double>> stessi = {std::vector<double>(7, 0.0), {0, 1, 0, 0, 0, 5e6, 0},
                                               {0, 1, 0, 0, 0, 5e6, 0}};
    ApplicaInviluppoRighe(stessi, r.Sezioni[4]);
    EXPECT_NEAR(stessi[1][5], -18e6, 1);
    EXPECT_NEAR(stessi[2][5], 18e6, 1);

    struct Caso {
        uint8_t norma;
        char classe;
        double lw, h;
    } casi[] = {{6, 'N', 200, 300}, {6, 'B', 500, 300}, {6, 'B', 200, std::nan("")}, {6, 'B', 0, 300}};
    for (const auto& c : casi) {
        TDatiInviluppiPila e = d;
        e.Normativa = static_cast<vantor::TNormativa>(c.norma);
        e.Classe = c.classe;
        e.lw = c.lw;
        const auto q = InviluppiPilaParete(e, std::vector<double>(3, c.h), s);
        EXPECT_FALSE(q.Momenti || q.Taglio) << c.classe << " " << c.lw;
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(q.Sezioni[i].MMax, s[i].MMax);
    }
}

// The check run of each storey: the sections' MEd and the shear before its
// factor (VEd / eps; class B: eps 1.5, VEd 1.5 V) are the script's
// enveloped values. A force of another storey that is not a number refuses
// the storey, never checks it on the rest; a wall the generation left
// without its pile is checked on its own forces.
TEST(PareteInviluppiPila, VerificaPianoPerPiano)
{
    nubrel::TInputMovra m;
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(200, 0);
    for (int p = 1; p <= 3; ++p)
        m.ImpostaPiano(p, "Piano " + std::to_string(p), static_cast<float>(AltezzaPianoInv));
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
        e.Cls(1) = vantor2::MaterClsDaClasse(30, 37);
    });
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.ZonaSismica = 1;
        d.Codici.ClasseDuttilita = 2; // CD "B"
        d.Sito.qX = d.Sito.qY = 3;
    });
    int num[4] = {};
    for (int p = 1; p <= 3; ++p) {
        num[p] = m.InserisciMuro(1, 2, p, 30, 0, 1);
        m.Muri.setIndiceSef(num[p], p, p);
    }
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    TSollecitazioniMensolaInv soll;
    TContestoPareti c;
    c.Modello = &m;
    c.Preferenze = pref.get();
    c.Sollecitazioni = &soll;
    auto parete = [&](int piano, bool pila) {
        auto p = std::make_unique<checkdata::TParete>();
        p->Mater = checkdata::MatCA;
        p->Piano = static_cast<uint8_t>(piano);
        p->Luce = 200;
        p->Spess = 30;
        p->H = static_cast<float>(AltezzaPianoInv);
        p->Pf = {200, 0, 0};
        p->Pai.Z = p->Paf.Z = static_cast<float>(AltezzaPianoInv * (piano - 1));
        p->NewVer = true;
        p->Sismica = true;
        if (pila) {
            p->PiaEstrInf = 1;
            p->PiaEstrSup = 3;
            for (int k = 1; k <= 3; ++k)
                p->VetHpia.Set<int16_t>(2 * static_cast<std::size_t>(k), static_cast<int16_t>(AltezzaPianoInv));
        }
        p->Elem.SettaLen(1);
        p->Elem.Id[1] = {m.Muri.getIdGlobale(piano, num[piano]), static_cast<uint8_t>(piano), num[piano]};
        return p;
    };
    const double M[3][2] = {{42e6, 36e6}, {36e6, 18e6}, {18e6, 0}};
    const double V[3][2] = {{60000, 60000}, {50000, 50000}, {42500, 30000}};
    for (int piano = 1; piano <= 3; ++piano) {
        auto p = parete(piano, true);
        std::vector<TRisultatoSezionePareteCA> sez;
        VerificaPareteCA(c, *p, corlin::TV_SLV, nullptr, &sez);
        ASSERT_EQ(sez.size(), 2u) << piano;
        for (std::size_t k = 0; k < 2; ++k) {
            const auto& s = sez[k];
            EXPECT_NEAR(s.MEd, M[piano - 1][k], 1) << piano << " " << k;
            // A slender CD"B" wall (hw 900 on lw 200) under NTC 2018 without
            // the building's period: its factor's cap q = 3.
            EXPECT_DOUBLE_EQ(s.Eps, 3.0);
            EXPECT_NEAR(s.VEd, 3.0 * V[piano - 1][k], 1e-3) << piano << " " << k;
            // The record keeps the enveloped moment.
            const uint8_t* el = p->New_Slu.DatiVer.DOP[k].data();
            EXPECT_NEAR(SingleInv(el, PezzoPareteCA::MEd), M[piano - 1][k], 8) << piano << " " << k;
        }
    }
    // Storey 2 on its own forces: 24e6 and 9e6.
    {
        auto p = parete(2, false);
        std::vector<TRisultatoSezionePareteCA> sez;
        VerificaPareteCA(c, *p, corlin::TV_SLV, nullptr, &sez);
        ASSERT_EQ(sez.size(), 2u);
        EXPECT_NEAR(sez[0].MEd, 24e6, 1);
        EXPECT_NEAR(sez[1].MEd, 9e6, 1);
    }
    soll.PianoNaN = 1;
    auto p = parete(3, true);
    std::vector<std::string> msg;
    EXPECT_FALSE(VerificaPareteCA(c, *p, corlin::TV_SLV, &msg));
    EXPECT_EQ(p->EsitoVerifica, checkdata::EV_KO);
    EXPECT_FALSE(p->New_Slu.DatiVer.EsitoGen);
    ASSERT_FALSE(msg.empty());
}
