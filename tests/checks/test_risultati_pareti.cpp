// The rows of the concrete wall windows and the domain of a wall section:
// a wall of the older kind with a door (two piers and a lintel, checked by
// the run's checker on fixed forces) and the walls-on-raft example's plain
// walls, each row's figure the record's; a record from an older or another
// run shows what it holds and never another piece's bytes; the pier section
// rebuilt from the record has the record's bars; the slice of a pier
// section at N = 0 and at N = 0.3 Ac fcd crosses the in-plane axis at the
// hand value of riferimenti/dominio_sezione.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "checkdata/records/UPareteGenericaBlocco.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/sections/UFerriParete.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/walls/UVerificaPareteGenerica.h"
#include "checks/walls/UVerificaSezioneParete.h"
#include "checks/contract/UMessaggiVerifica.h"
#include "checks/contract/UVerificheGiornale.h"
#include "checks/run/UMessaggiCodiciVerifica.h"
#include "checks/run/UVerifiche.h"
#include "platform/vantor/Flussi.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

using namespace checks;

namespace {

float FRisPar(const uint8_t* b, std::size_t off)
{
    float f;
    std::memcpy(&f, b + off, 4);
    return f;
}

// The value of the row reached by `percorso` (a number as printed).
double ValRisPar(const TRisultatiElemento& r, const std::string& percorso)
{
    const int i = r.Percorso(percorso);
    EXPECT_GE(i, 0) << percorso;
    if (i < 0)
        return std::nan("");
    return std::stod(r.Righe[static_cast<std::size_t>(i)].Valore);
}

const TRigaRisultato& RigaRisPar(const TRisultatiElemento& r, const std::string& percorso)
{
    static const TRigaRisultato vuota;
    const int i = r.Percorso(percorso);
    EXPECT_GE(i, 0) << percorso;
    return i < 0 ? vuota : r.Righe[static_cast<std::size_t>(i)];
}

// Forces per piece end that differ piece by piece: V, N (compression), the
// out-of-plane and the in-plane moment grow with the end's index.
class TSollPezziRisPar : public ISollecitazioniMaschi {
public:
    void Sollecitazioni(int, corlin::TTipoVerifica, bool, bool, TMatriceSollMaschio&) override {}
    TSollCondizioneMaschio SollecitazioniCondizione(int, int, corlin::TTipoVerifica) override { return {}; }
    void SollecitazioniPezzi(int, const std::vector<TPezzoMaschio>& pezzi, corlin::TTipoVerifica, bool,
                             TMatriceSollMaschio& m) override
    {
        m.assign(2 * pezzi.size(), {});
        for (std::size_t j = 0; j < m.size(); ++j) {
            const double f = 1.0 + 0.5 * static_cast<double>(j);
            for (int r = 0; r < 3; ++r)
                m[j].push_back({0, 1500 * f, 0, -(30000 + 4000 * f) * (r == 2 ? 0.5 : 1.0), 20000 * f,
                                200000 * f, 0});
        }
    }
};

// A 250 cm wall, 20 cm thick, with a 90 x 210 cm door 80 cm from its start.
std::unique_ptr<checkdata::TParete> PareteConPortaRisPar(bool nuova)
{
    auto modello = std::make_unique<nubrel::TInputMovra>();
    TSollPezziRisPar soll;
    TContestoPareti c;
    c.Modello = modello.get();
    c.Sollecitazioni = &soll;
    TDatiPareteCA d;
    d.L = 250;
    d.t = 20;
    d.fck = 250;
    d.fcd = 141.667;
    d.fyd = 3913;
    d.Classe = 'N';
    nubrel::TMur muro;
    muro.X2 = 250;
    muro.Altezza = 300;
    muro.NumFori = 1;
    muro.Fori[1] = {80, 0, 90, 210};
    auto p = std::make_unique<checkdata::TParete>();
    p->Mater = checkdata::MatCA;
    p->NewVer = nuova;
    p->Luce = 250;
    p->Spess = 20;
    p->Ni = 3, p->Nf = 4, p->PNi = p->PNf = 1;
    VerificaPareteCAAperture(c, *p, muro, d, 1, corlin::TV_SLV, nullptr);
    return p;
}

TNormaRisultati NormaRisPar()
{
    TNormaRisultati n;
    n.Normativa = vantor::TNormativa::DM2018;
    return n;
}

// A factor row: "-" for the records' "no demand" values, else the value.
void ControllaSRisPar(const TRisultatiElemento& r, const std::string& percorso, float atteso)
{
    if (!std::isfinite(atteso) || atteso >= 9999.0f) {
        EXPECT_EQ(RigaRisPar(r, percorso).Valore, "-") << percorso;
    } else {
        EXPECT_NEAR(ValRisPar(r, percorso), atteso, 0.0051) << percorso;
    }
}

// The in-plane and the section rows of a pier section against its values.
void ControllaSezioneMaschioRisPar(const TRisultatiElemento& r, const std::string& s, const uint8_t* v,
                                   const uint8_t* c)
{
    namespace Z = PezzoPareteCA;
    SCOPED_TRACE(s);
    const std::string f = s + "/Flessione Composta/";
    EXPECT_NEAR(ValRisPar(r, s + "/z [cm]"), FRisPar(v, Z::Z), 0.051);
    EXPECT_EQ(RigaRisPar(r, s + "/Zona critica").Valore, v[Z::Critica] ? "Sì" : "No");
    EXPECT_NEAR(ValRisPar(r, f + "Direzione piano medio/Nsd [daN]"), FRisPar(v, Z::NEd), 0.51);
    EXPECT_NEAR(ValRisPar(r, f + "Direzione piano medio/Nrd [daN]"), FRisPar(v, Z::NRd), 0.51);
    EXPECT_NEAR(ValRisPar(r, f + "Direzione piano medio/Msd [daNm]"), FRisPar(v, Z::MEd) / 100.0, 0.0051);
    EXPECT_NEAR(ValRisPar(r, f + "Direzione piano medio/Mrd [daNm]"), FRisPar(v, Z::MRd) / 100.0, 0.0051);
    EXPECT_NEAR(ValRisPar(r, f + "Direzione ortogonale piano medio/Mrd [daNm]"),
                FRisPar(v, Z::MRdFuoriPiano) / 100.0, 0.0051);
    EXPECT_NEAR(ValRisPar(r, f + "As vert. [cm²]"), FRisPar(v, Z::Area), 0.0051);
    ControllaSRisPar(r, f + "S", FRisPar(v, Z::CoeffFless));
    ControllaSRisPar(r, f + "Direzione ortogonale piano medio/S", FRisPar(v, Z::CoeffFuoriPiano));
    EXPECT_EQ(RigaRisPar(r, s + "/Flessione Composta").Esito, c[Z::CodFlessione] ? 1 : 0);
    EXPECT_NEAR(ValRisPar(r, s + "/Taglio/Vsd [daN]"), FRisPar(v, Z::VEd), 0.0051);
    EXPECT_NEAR(ValRisPar(r, s + "/Taglio/Vrd [daN]"), FRisPar(v, Z::VRd), 0.0051);
    EXPECT_NEAR(ValRisPar(r, s + "/Taglio/Vrd,max [daN]"), FRisPar(v, Z::VRdMax), 0.0051);
    EXPECT_NEAR(ValRisPar(r, s + "/Taglio/ε (amplificazione)"), FRisPar(v, Z::Eps), 0.0051);
    ControllaSRisPar(r, s + "/Taglio/S", FRisPar(v, Z::CoeffTaglio));
    EXPECT_EQ(RigaRisPar(r, s + "/Taglio").Esito, c[Z::CodTaglio] ? 1 : 0);
    EXPECT_NEAR(ValRisPar(r, s + "/Sforzo Assiale Normalizzato/νd"), FRisPar(v, Z::Nu), 0.0051);
    EXPECT_EQ(RigaRisPar(r, s + "/Sforzo Assiale Normalizzato").Esito, c[Z::CodSforzoNormale] ? 1 : 0);
    const std::string barre = RigaRisPar(r, f + "Verticali").Valore;
    EXPECT_EQ(barre.substr(0, barre.find(' ')),
              std::to_string(2 * v[Z::Righe]) + "Ø" + std::to_string(v[Z::Fi]));
}

// The radius of a closed curve in the direction `angolo`.
double RaggioRisPar(const TDominioCA& d, double angolo)
{
    const double ux = std::cos(angolo), uy = std::sin(angolo);
    double migliore = -1;
    const std::size_t n = d.Punti.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = d.Punti[i];
        const auto& b = d.Punti[(i + 1) % n];
        const double ex = b.X - a.X, ey = b.Y - a.Y;
        const double den = ex * uy - ey * ux;
        if (std::fabs(den) < 1e-12)
            continue;
        const double t = (a.Y * ux - a.X * uy) / den;
        if (t < -1e-9 || t > 1 + 1e-9)
            continue;
        const double r = (a.X + t * ex) * ux + (a.Y + t * ey) * uy;
        if (r > 0)
            migliore = std::max(migliore, r);
    }
    return migliore;
}

} // namespace

// Two piers and the lintel over the door, each its tab: the tab's icon the
// piece's verdict, every figure of the ultimate block the record's; no
// collapse or damage group where those blocks did not run.
TEST(RisultatiPareti, PareteRegolareConPortaComeIlRecord)
{
    namespace Z = PezzoPareteCA;
    namespace T = PezzoTraveAperture;
    const auto p = PareteConPortaRisPar(false);
    ASSERT_EQ(p->NumPezzi, 3);
    ASSERT_NE(p->EsitoVerifica, checkdata::EV_None);
    std::vector<std::string> schede;
    std::vector<int> esiti;
    RisultatiPareteRegolareCA(*p, NormaRisPar(), 0, &schede, &esiti);
    ASSERT_EQ(schede, (std::vector<std::string>{"Maschio 1", "Maschio 2", "Trave 1"}));
    for (int k = 1; k <= 3; ++k) {
        const uint8_t* e = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(k);
        SCOPED_TRACE(schede[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(esiti[static_cast<std::size_t>(k - 1)], e[Z::Esito] ? 1 : 0);
        const auto r = RisultatiPareteRegolareCA(*p, NormaRisPar(), k - 1);
        EXPECT_EQ(r.Titolo, "Parete C.A.");
        EXPECT_EQ(RigaRisPar(r, "Dati/Estremo iniziale").Valore, "P=1 F=3");
        EXPECT_EQ(r.Percorso("Slc"), -1);
        EXPECT_EQ(r.Percorso("Sld res"), -1);
        if (k <= 2) {
            EXPECT_NEAR(ValRisPar(r, "Dati/Lunghezza [cm]"), p->Luci_M2.Get<float>(4 * (k - 1)), 0.51);
            ControllaSezioneMaschioRisPar(r, "Slv/Sezione inferiore", e + Z::Sezione0, e);
            ControllaSezioneMaschioRisPar(r, "Slv/Sezione superiore", e + Z::Sezione1, e);
            EXPECT_EQ(RigaRisPar(r, "Slv/Sezione inferiore/Dominio").Dominio, 0);
            EXPECT_EQ(RigaRisPar(r, "Slv/Sezione superiore/Dominio").Dominio, 1);
            EXPECT_EQ(RigaRisPar(r, "Slv/Sezione superiore").Sezione, 2);
        } else {
            const uint8_t* v = e + Z::Sezione0;
            EXPECT_NEAR(ValRisPar(r, "Dati/Luce [cm]"), 90.0, 0.51);
            EXPECT_NEAR(ValRisPar(r, "Slv/Estremo sinistro/Flessione/Msd [daNm]"), FRisPar(v, T::MEd) / 100, 0.0051);
            EXPECT_NEAR(ValRisPar(r, "Slv/Estremo sinistro/Flessione/Mrd [daNm]"), FRisPar(v, T::MRd) / 100, 0.0051);
            EXPECT_NEAR(ValRisPar(r, "Slv/Estremo destro/Taglio/Vrd [daN]"),
                        FRisPar(e + Z::Sezione1, T::VRd), 0.0051);
            ControllaSRisPar(r, "Slv/Estremo destro/Taglio/S", FRisPar(e + Z::Sezione1, T::CoeffTaglio));
            // A lintel has no pier section to draw the domain of.
            EXPECT_EQ(r.Percorso("Slv/Estremo sinistro/Dominio"), -1);
        }
        EXPECT_EQ(RigaRisPar(r, "Slv").Esito, e[Z::Esito] ? 0 : 1);
    }
    // The same wall of the newer kind: the same pieces, from its element results.
    const auto q = PareteConPortaRisPar(true);
    RisultatiPareteRegolareCA(*q, NormaRisPar(), 0, &schede, &esiti);
    ASSERT_EQ(schede, (std::vector<std::string>{"Maschio 1", "Maschio 2", "Trave 1"}));
    const auto r = RisultatiPareteRegolareCA(*q, NormaRisPar(), 1);
    const uint8_t* v = q->New_Slu.DatiVer.DOP[3].data();
    ControllaSezioneMaschioRisPar(r, "Slv/Sezione superiore", v, v + checkdata::TDatiOut_Elem::ByteRisProgEtVer);
}

// A pier section without in-plane moment keeps no in-plane factor
// ("Non sollecitato", unmarked; before "-" with a pass), and a lintel end
// whose factors the record keeps at the no-demand 1e5 carries no pass:
// the other rows keep theirs.
TEST(RisultatiPareti, SezioneSenzaMomentoNelPianoNonSollecitata)
{
    namespace Z = PezzoPareteCA;
    namespace T = PezzoTraveAperture;
    auto p = PareteConPortaRisPar(false);
    uint8_t* e = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(1);
    const float zero = 0.0f, senza = 1e5f;
    std::memcpy(e + Z::Sezione0 + Z::MEd, &zero, 4);
    auto r = RisultatiPareteRegolareCA(*p, NormaRisPar(), 0);
    const std::string dp = "Slv/Sezione inferiore/Flessione Composta/Direzione piano medio";
    EXPECT_EQ(RigaRisPar(r, dp + "/S").Valore, "Non sollecitato");
    EXPECT_EQ(RigaRisPar(r, dp + "/S").Esito, EsitoRigaSemplice);
    EXPECT_EQ(RigaRisPar(r, dp).Esito, EsitoRigaSemplice);
    EXPECT_NE(RigaRisPar(r, "Slv/Sezione superiore/Flessione Composta/Direzione piano medio/S").Valore,
              "Non sollecitato");
    uint8_t* t = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(3);
    for (std::size_t s : {Z::Sezione0, Z::Sezione1}) {
        std::memcpy(t + s + T::CoeffFless, &senza, 4);
        std::memcpy(t + s + T::CoeffTaglio, &senza, 4);
    }
    t[Z::CodFlessione] = t[Z::CodTaglio] = 0;
    r = RisultatiPareteRegolareCA(*p, NormaRisPar(), 2);
    for (const char* g : {"Slv/Estremo sinistro/Flessione", "Slv/Estremo destro/Taglio"}) {
        EXPECT_EQ(RigaRisPar(r, std::string(g) + "/S").Valore, "Non sollecitato") << g;
        EXPECT_EQ(RigaRisPar(r, g).Esito, EsitoRigaSemplice) << g;
    }
}

// What a wall's bars could not hold as the code asks reaches its check
// outcome: the bar source registered (here one that lays the warning of a
// lintel anchorage the sheet prints) gives it, the results window shows it
// under "Avvisi armature" at the head of every piece, failed; without a
// source, or for a wall not checked, there is none.
TEST(RisultatiPareti, AvvisiDelleArmatureDallaFonteDeiFerri)
{
    struct TFonteAvvisi final : IFontiFerriParete {
        void GeneraFerriParete(const nubrel::TInputMovra&, const checkdata::TParete&, bool,
                               TFerriGeneratoreParete&) override {}
        void GraficizzazioneParete(const nubrel::TInputMovra&, const checkdata::TParete&, bool,
                                   TGrafFerriParete& d) override
        {
            d.Avvisi = {"Ancoraggio delle barre longitudinali della trave sopra il foro 1 non contenuto nella "
                        "parete: da verificare"};
            if (conTrave) {
                d.Avvisi.push_back("Avviso della parete");
                d.AvvisiTrave = {1};
            }
        }
        std::optional<int32_t> AcciaioFerriPropri(const nubrel::TInputMovra&, const checkdata::TParete&) override
        {
            return std::nullopt;
        }
        bool conTrave = false;
    } fonte;
    IFontiFerriParete* prima = FontiFerriPareteDistinte();
    const auto p = PareteConPortaRisPar(true);
    ASSERT_NE(p->EsitoVerifica, checkdata::EV_None);
    nubrel::TInputMovra m;
    RegistraFontiFerriPareteDistinte(nullptr);
    EXPECT_TRUE(AvvisiArmaturePareteCA(m, *p).empty());
    RegistraFontiFerriPareteDistinte(&fonte);
    const auto avvisi = AvvisiArmaturePareteCA(m, *p);
    const auto esito = p->EsitoVerifica;
    p->EsitoVerifica = checkdata::EV_None;
    EXPECT_TRUE(AvvisiArmaturePareteCA(m, *p).empty());
    p->EsitoVerifica = esito;
    RegistraFontiFerriPareteDistinte(prima);
    ASSERT_EQ(avvisi.size(), 1u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const auto r = RisultatiPareteRegolareCA(*p, NormaRisPar(), k, nullptr, nullptr, nullptr, &avvisi);
        const auto& g = RigaRisPar(r, "Avvisi armature");
        EXPECT_EQ(g.Esito, 1);
        const auto& a = RigaRisPar(r, "Avvisi armature/" + avvisi[0]);
        EXPECT_EQ(a.Valore, "Da verificare");
        EXPECT_EQ(a.Esito, 1);
        EXPECT_EQ(RisultatiPareteRegolareCA(*p, NormaRisPar(), k).Percorso("Avvisi armature"), -1);
    }
    // With the lintel each is about: the lintel's on that lintel's piece
    // only, the wall's (lintel 0, past the list's end) on every piece;
    // the whole list kept for the report.
    fonte.conTrave = true;
    RegistraFontiFerriPareteDistinte(&fonte);
    std::vector<int> travi;
    const auto tutti = AvvisiArmaturePareteCA(m, *p, &travi);
    RegistraFontiFerriPareteDistinte(prima);
    ASSERT_EQ(tutti.size(), 2u);
    EXPECT_EQ(travi, (std::vector<int>{1, 0}));
    const auto pezzi = PezziPareteCA(*p);
    int suTrave = 0;
    for (std::size_t k = 0; k < pezzi.size(); ++k) {
        SCOPED_TRACE(k);
        const bool trave1 = pezzi[k].Trave && pezzi[k].Numero == 1;
        suTrave += trave1;
        const auto r =
            RisultatiPareteRegolareCA(*p, NormaRisPar(), static_cast<int>(k), nullptr, nullptr, nullptr, &tutti, &travi);
        EXPECT_EQ(r.Percorso("Avvisi armature/" + tutti[0]) >= 0, trave1);
        EXPECT_GE(r.Percorso("Avvisi armature/" + tutti[1]), 0);
    }
    EXPECT_EQ(suTrave, 1);
}

// Records an older or another run left: more pieces than the regular block
// holds, a collapse block of another layout, a record never checked.
TEST(RisultatiPareti, RecordVecchiMostranoCioCheHanno)
{
    auto p = PareteConPortaRisPar(false);
    // An older file claims twelve pieces: the block holds ten, and of those
    // only the three written are shown.
    p->NumPezzi = 12;
    std::vector<std::string> schede;
    RisultatiPareteRegolareCA(*p, NormaRisPar(), 0, &schede);
    EXPECT_EQ(schede.size(), 3u);
    // Ten written pieces and a count of twelve: ten tabs, none beyond the block.
    for (int k = 4; k <= 10; ++k)
        std::memcpy(p->Re_Slu.data() + checkdata::TPareteReg::OffSez(k), p->Re_Slu.data() + checkdata::TPareteReg::OffSez(1),
                    checkdata::TPareteReg::DimSez);
    RisultatiPareteRegolareCA(*p, NormaRisPar(), 0, &schede);
    EXPECT_EQ(schede.size(), 10u);
    EXPECT_EQ(schede.back(), "Maschio 9");
    // A piece index beyond them shows the last one, never out of the block.
    EXPECT_NO_THROW(RisultatiPareteRegolareCA(*p, NormaRisPar(), 40));

    // Newer kind: a collapse block of another run, with one pier section
    // only, is not shown as the lintel's or the second pier's.
    auto q = PareteConPortaRisPar(true);
    q->New_Slc.Eseguita = true;
    q->New_Slc.DatiVer.DOP.assign(1, q->New_Slu.DatiVer.DOP[0]);
    auto r = RisultatiPareteRegolareCA(*q, NormaRisPar(), 0);
    EXPECT_GE(r.Percorso("Slc/Sezione inferiore"), 0);
    EXPECT_EQ(r.Percorso("Slc/Sezione superiore"), -1);
    r = RisultatiPareteRegolareCA(*q, NormaRisPar(), 1);
    EXPECT_EQ(r.Percorso("Slc"), -1);
    r = RisultatiPareteRegolareCA(*q, NormaRisPar(), 2);
    EXPECT_EQ(r.Percorso("Slc"), -1);

    // Never checked: the data and "Verifiche non effettuate" only.
    checkdata::TParete vuota;
    vuota.Mater = checkdata::MatCA;
    r = RisultatiPareteRegolareCA(vuota, NormaRisPar(), 0, &schede);
    EXPECT_EQ(schede, std::vector<std::string>{"Maschio 1"});
    EXPECT_GE(r.Percorso("Verifiche non effettuate"), 0);
    EXPECT_EQ(r.Percorso("Armatura"), -1);
    // The generic-shape wall without results alike.
    r = RisultatiPareteGenericaCA(vuota, NormaRisPar());
    EXPECT_EQ(r.Titolo, "Parete Generica in C.A.");
    EXPECT_GE(r.Percorso("Verifiche non effettuate"), 0);
}

// The slice of a pier section 20 x 100 cm with five rows of 2Ø12 crosses
// the in-plane axis (My = 0) at the hand MRd, at N = 0 and at 0.3 Ac fcd.
TEST(RisultatiPareti, FettaDelDominioControValoreAMano)
{
    TInputSezioneParete in;
    in.L = 100;
    in.t = 20;
    in.c = 4;
    TDisposizioneSezioneParete d;
    d.Fi1 = 12;
    d.Barre1 = 2;
    d.Righe1 = 5;
    d.Passo1 = 23;
    TFetteDominioCA f;
    f.Sezione.Sezione = SezioneParete(in, d);
    f.Sezione.Materiali.fcd = 0.85 * 250.0 / 1.5;
    f.Sezione.Materiali.fyd = 4500.0 / 1.15;
    f.Titolo = "prova";
    f.NEd = 12345; // a combination on none of the slices below
    ASSERT_EQ(f.Sezione.Sezione.Ferri.size(), 10u);
    const double fcd = f.Sezione.Materiali.fcd;
    // riferimenti/dominio_sezione.py
    const double atteso[2][2] = {{0.0, 20140.95}, {0.3 * 20 * 100 * fcd, 42102.91}};
    for (const auto& a : atteso) {
        const auto s = f.Fetta(a[0], 144);
        EXPECT_FALSE(s.DominioNM);
        for (double ang : {0.0, std::numbers::pi})
            EXPECT_NEAR(RaggioRisPar(s, ang), a[1], 0.005 * a[1]) << a[0];
        // No combination on these slices: no point.
        EXPECT_TRUE(std::isnan(s.Domanda.X));
    }
    // On the combination's slice the point is the demand, inside as its factor says.
    f.NEd = 0.3 * 20 * 100 * fcd;
    f.MxEd = 0.9 * 42102.91;
    f.CoeffSic = 1 / 0.9;
    auto s = f.Fetta(f.NEd, 144);
    EXPECT_DOUBLE_EQ(s.Domanda.X, f.MxEd);
    EXPECT_TRUE(s.Contiene(s.Domanda.X, s.Domanda.Y));
    f.MxEd = 1.1 * 42102.91;
    s = f.Fetta(f.NEd, 144);
    EXPECT_FALSE(s.Contiene(s.Domanda.X, s.Domanda.Y));
    const auto nm = f.CurvaNM(40);
    EXPECT_TRUE(nm.DominioNM);
    EXPECT_DOUBLE_EQ(nm.Domanda.X, f.NEd);
}

namespace {

struct TEsempioParetiRisPar {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
    std::vector<std::unique_ptr<checkdata::TParete>> Pareti;
};

TEsempioParetiRisPar& EsempioParetiRisPar()
{
    static TEsempioParetiRisPar t;
    if (t.E)
        return t;
    t.E = esempio_test::EsempioCondiviso("risultati_pareti_finestre", true);
    if (!t.E->Riuscito)
        return t;
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    GeneraElementiVerifiche(t.E->Modello, *t.E->Calcolo.GetPSefInput(), t.E->Calcolo, nullptr, 0);
    TMotoreVerifiche mv(t.E->Modello, t.E->Base, t.E->Base + ".calcolazione");
    mv.NumThread = 2;
    mv.Esegui(false);
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    checkdata::TParete::FileApri(false);
    const int64_t n = checkdata::TParete::FileSize();
    checkdata::TParete::FileChiudi();
    for (int64_t k = 0; k < n; ++k)
        t.Pareti.push_back(LeggiPareteRisultati(t.E->Base, k));
    return t;
}

} // namespace

// The example's plain walls: one tab "Strato 1", its two sections' figures
// the record's; the section rebuilt from the record carries the record's
// bars; the demand lies inside the N-M curve exactly when MRd >= MEd.
TEST(RisultatiPareti, PareteSempliceDellEsempioPareti)
{
    namespace Z = PezzoPareteCA;
    auto& t = EsempioParetiRisPar();
    ASSERT_TRUE(t.E->Riuscito);
    const auto n = NormaRisultatiModello(t.E->Modello);
    int semplici = 0, domini = 0, bandeViste = 0, bandeAperture = 0, deformazioni = 0;
    for (const auto& p : t.Pareti) {
        if (p->Mater != checkdata::MatCA || p->EsitoVerifica == checkdata::EV_None || !p->NewVer)
            continue;
        std::vector<std::string> schede;
        std::vector<int> esiti;
        const auto r = RisultatiPareteRegolareCA(*p, n, 0, &schede, &esiti);
        const std::string nome = std::to_string(p->Ni) + "-" + std::to_string(p->Nf) + " p." + std::to_string(p->Piano);
        SCOPED_TRACE(nome);
        if (p->New_Slu.DatiVer.DOP.size() != 2) {
            // Walls with openings: a tab per pier and lintel.
            EXPECT_EQ(schede.size(), (p->New_Slu.DatiVer.DOP.size() + 1) / 2);
            // A critical-zone pier with confined ends and a web: its
            // domain's section from the rows its record keeps, both
            // diameters, the record's area.
            const auto& dop = p->New_Slu.DatiVer.DOP;
            for (std::size_t k = 0; k < dop.size(); ++k) {
                const uint8_t* v = dop[k].data();
                TBandeVerticaliAperture b;
                if (v[PezzoMaschioAperture::Base + PezzoMaschioAperture::Marca] != PezzoMaschioAperture::MarcaMaschio ||
                    !BandeMaschioDaRecord(v, true, 1e9, b))
                    continue;
                const auto sez = SezionePareteCAVerificata(t.E->Modello, *p, static_cast<int>(k / 2),
                                                           static_cast<int>(k % 2));
                ASSERT_EQ(sez.Sezione.Ferri.size(), 2u * v[Z::Righe]);
                double area = 0;
                int bordo = 0, centro = 0;
                for (const auto& f : sez.Sezione.Ferri) {
                    area += std::numbers::pi * f.Diam * f.Diam / 400.0;
                    bordo += f.DiamNom == b.FiBordo;
                    centro += f.DiamNom == b.FiCentro;
                }
                EXPECT_NEAR(area, FRisPar(v, Z::Area), 1e-3 * FRisPar(v, Z::Area));
                EXPECT_EQ(b.FiCentro == b.FiBordo ? bordo : bordo + centro, 2 * v[Z::Righe]);
                EXPECT_GE(bordo, 4 * b.RigheBordo);
                ++bandeAperture;
            }
            continue;
        }
        ++semplici;
        ASSERT_EQ(schede, std::vector<std::string>{"Strato 1"});
        const uint8_t* v0 = p->New_Slu.DatiVer.DOP[0].data();
        const uint8_t* v1 = p->New_Slu.DatiVer.DOP[1].data();
        EXPECT_EQ(esiti[0], p->New_Slu.DatiVer.DOP[0].Verificato() && p->New_Slu.DatiVer.DOP[1].Verificato() ? 1 : 0);
        EXPECT_NEAR(ValRisPar(r, "Dati/Lunghezza [cm]"), p->Luce, 0.51);
        EXPECT_NEAR(ValRisPar(r, "Dati/Spessore [cm]"), p->Spess, 0.51);
        const std::string sl = DidascaliaStatoLimite(n);
        for (int s = 0; s < 2; ++s) {
            const uint8_t* v = s == 0 ? v0 : v1;
            const uint8_t* c = v + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
            if (c[Z::CodDati])
                continue;
            ControllaSezioneMaschioRisPar(r, sl + (s == 0 ? "/Sezione inferiore" : "/Sezione superiore"), v, c);
            // The strains of its resisting planes, kept where a pier keeps
            // its own and shown: a plane pivots on εcu of the concrete or
            // εud of the bars, or keeps the section compressed.
            const auto eps = DeformazioniMaschioDaRecord(v);
            if (FRisPar(v, Z::MEd) > 0) {
                EXPECT_TRUE(std::fabs(eps.EpsCls - 3.5) < 1e-3 || std::fabs(eps.EpsAcciaio - 67.5) < 1e-3 ||
                            (eps.EpsAcciaio == 0.0 && eps.EpsCls > 0))
                    << eps.EpsCls << " " << eps.EpsAcciaio;
                EXPECT_NEAR(ValRisPar(r, sl + (s == 0 ? "/Sezione inferiore" : "/Sezione superiore") +
                                             "/Flessione Composta/Direzione piano medio/εacc [‰]"),
                            eps.EpsAcciaio, 5e-4);
                ++deformazioni;
            }
            // A storey in the critical zone has its vertical bars in end
            // bands and a web (the web diameter is stored beside the end
            // one): the section is laid again by the design's rule.
            const bool bande = v[checks::ElemPareteCA::ArmV + 1] != 0;
            bandeViste += bande;
            // The section as the checker laid it.
            const auto sez = SezionePareteCAVerificata(t.E->Modello, *p, 0, s);
            EXPECT_EQ(sez.Sezione.Ferri.size(), 2u * v[Z::Righe]);
            double area = 0, yMin = 1e30, yMax = -1e30;
            for (const auto& b : sez.Sezione.Ferri) {
                area += std::numbers::pi * b.Diam * b.Diam / 400.0;
                yMin = std::min<double>(yMin, b.Y), yMax = std::max<double>(yMax, b.Y);
                EXPECT_EQ(b.DiamNom, v[Z::Fi]);
            }
            EXPECT_NEAR(area, FRisPar(v, Z::Area), 1e-3 * FRisPar(v, Z::Area));
            if (!bande) {
                EXPECT_NEAR(yMax - yMin, FRisPar(v, Z::Passo) * (v[Z::Righe] - 1), 1e-3);
            }
            EXPECT_NEAR(yMax + yMin, 0.0, 1e-3); // centred on the pier
            // The domain's point: inside the N-Mx curve as MRd stands to MEd.
            const double med = FRisPar(v, Z::MEd), mrd = FRisPar(v, Z::MRd);
            if (med > 0 && std::fabs(mrd / med - 1) > 0.02) {
                const auto f = FetteDominioPareteCA(t.E->Modello, *p, 0, s);
                EXPECT_NEAR(f.CoeffSic, mrd / med, 1e-9);
                const auto nm = f.CurvaNM(80);
                EXPECT_EQ(nm.Contiene(nm.Domanda.X, nm.Domanda.Y), mrd > med) << mrd << " " << med;
                ++domini;
            }
        }
    }
    EXPECT_GT(semplici, 0);
    EXPECT_GT(deformazioni, 0);
    EXPECT_GT(domini, 0);
    EXPECT_GT(bandeViste, 0);
    EXPECT_GT(bandeAperture, 0);
}

// Under an assessment the data carry the element's kind and its capacity
// PGAs as the record keeps them; an older code names the ultimate group
// "Ds" and the PGAs "dl" and "ds".
// A class "N" wall was checked within first yield in its plane: its
// domain is drawn on the first-yield planes of the same section (those of
// the check, DominioNMSezioneCA with the code and the flag), the example's
// dissipative walls on the ultimate ones. A wall of the example made non
// seismic (class "N" under NTC 2018) stands for it.
TEST(RisultatiPareti, ClasseNDominioAlPrimoSnervamento)
{
    auto& t = EsempioParetiRisPar();
    ASSERT_TRUE(t.E->Riuscito);
    const auto& m = t.E->Modello;
    ASSERT_EQ(m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa, vantor::TNormativa::DM2018);
    int viste = 0;
    for (const auto& p : t.Pareti) {
        if (p->Mater != checkdata::MatCA || p->EsitoVerifica == checkdata::EV_None || !p->NewVer ||
            p->New_Slu.DatiVer.DOP.size() != 2 || !p->Sismica)
            continue;
        const uint8_t* c = p->New_Slu.DatiVer.DOP[0].data() + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
        if (c[PezzoPareteCA::CodDati])
            continue;
        EXPECT_FALSE(LimiteElasticoPareteModello(m, *p));
        const auto dissipativa = SezionePareteCAVerificata(m, *p, 0, 0);
        EXPECT_FALSE(dissipativa.NonDissipativo);
        auto n = std::make_unique<checkdata::TParete>(*p);
        n->Sismica = false;
        EXPECT_TRUE(LimiteElasticoPareteModello(m, *n));
        const auto sez = SezionePareteCAVerificata(m, *n, 0, 0);
        EXPECT_TRUE(sez.NonDissipativo);
        EXPECT_EQ(sez.Normativa, vantor::TNormativa::DM2018);
        const auto el = sez.DominioNM(40), ult = dissipativa.DominioNM(40);
        const auto atteso = DominioNMSezioneCA(sez.Sezione, sez.Materiali, vantor::TNormativa::DM2018, true, 40);
        ASSERT_EQ(el.Punti.size(), atteso.Punti.size());
        ASSERT_EQ(el.Punti.size(), ult.Punti.size());
        double mEl = 0, mUlt = 0;
        for (std::size_t i = 0; i < el.Punti.size(); ++i) {
            EXPECT_EQ(el.Punti[i].X, atteso.Punti[i].X);
            EXPECT_EQ(el.Punti[i].Y, atteso.Punti[i].Y);
            mEl = std::max(mEl, std::fabs(el.Punti[i].Y));
            mUlt = std::max(mUlt, std::fabs(ult.Punti[i].Y));
        }
        // First yield lies inside the ultimate curve.
        EXPECT_LT(mEl, mUlt);
        ++viste;
        break;
    }
    EXPECT_EQ(viste, 1);
}

TEST(RisultatiPareti, ValutazioneEPgaDelRecord)
{
    auto p = PareteConPortaRisPar(false);
    p->TipoElementoPGA = checkdata::TEPGA_Duttile;
    p->PGALamda_Slv.Azzera();
    p->PGALamda_SldRig.Azzera();
    p->PGALamda_Slv.VetPga[0] = 0.185;
    TNormaRisultati n = NormaRisPar();
    n.Esistente = true;
    auto r = RisultatiPareteRegolareCA(*p, n, 0);
    EXPECT_EQ(RigaRisPar(r, "Dati/Elemento").Valore, "Duttile");
    EXPECT_EQ(RigaRisPar(r, "Dati/PGA Slv").Valore, p->PGALamda_Slv.AsString());
    EXPECT_EQ(RigaRisPar(r, "Dati/PGA Sld").Valore, "Non trovato");
    // The collapse and damage PGAs only where those blocks ran.
    EXPECT_EQ(r.Percorso("Dati/PGA Slc"), -1);
    EXPECT_EQ(r.Percorso("Dati/PGA Sld res"), -1);
    EXPECT_GE(r.Percorso("Slv"), 0);
    n.Normativa = vantor::TNormativa::Norm4;
    r = RisultatiPareteRegolareCA(*p, n, 0);
    EXPECT_GE(r.Percorso("Ds/Sezione inferiore"), 0);
    EXPECT_GE(r.Percorso("Dati/PGA ds"), 0);
    EXPECT_GE(r.Percorso("Dati/PGA dl"), 0);
}

// Under an assessment a regular wall's pier shows the chord rotation its
// block's run kept (check made, outcome, then per end twelve singles:
// combination, N, M, demand, capacity, ratio, ...): the head first, its
// section 2, the foot's 1. Head 0.0060 / 0.0080 = 0.75 fails, foot 0.0060 /
// 0.0045 = 1.33 passes; an end no combination reached shows "-" and fails
// nothing; not shown outside an assessment or where the run did not check.
TEST(RisultatiPareti, CapacitaDeformazioneDelMaschio)
{
    namespace Z = PezzoPareteCA;
    auto p = PareteConPortaRisPar(false);
    uint8_t* e = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(1);
    auto scrivi = [&](std::size_t base, std::array<float, 6> v) {
        for (std::size_t k = 0; k < v.size(); ++k)
            std::memcpy(e + base + 4 * k, &v[k], 4);
    };
    e[Z::Esito] = 1; // the pier's ultimate checks passed
    e[Z::RotazioneEseguita] = 1;
    e[Z::RotazioneEsito] = 0;
    scrivi(Z::Rotazione0, {3, 45000, 12500000, 0.0045f, 0.0060f, 0.0060f / 0.0045f});
    scrivi(Z::Rotazione1, {5, 44000, 9000000, 0.0080f, 0.0060f, 0.75f});
    TNormaRisultati n = NormaRisPar();
    n.Esistente = true;
    auto r = RisultatiPareteRegolareCA(*p, n, 0);
    const std::string g = "Slv/Capacità deformazione";
    ASSERT_GE(r.Percorso(g), 0);
    EXPECT_EQ(RigaRisPar(r, g).Esito, 1);
    const auto figli = r.Figli(r.Percorso(g));
    ASSERT_EQ(figli.size(), 2u);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(figli[0])].Didascalia, "Testa");
    EXPECT_EQ(RigaRisPar(r, g + "/Testa").Esito, 1);
    EXPECT_EQ(RigaRisPar(r, g + "/Testa").Sezione, 2);
    EXPECT_EQ(RigaRisPar(r, g + "/Testa/Num Sez").Valore, "2");
    EXPECT_EQ(RigaRisPar(r, g + "/Testa/Num Cdc").Valore, "5");
    EXPECT_EQ(RigaRisPar(r, g + "/Testa/Nsd [daN]").Valore, "44000");
    EXPECT_EQ(RigaRisPar(r, g + "/Testa/Msd [daNm]").Valore, "90000.00");
    EXPECT_EQ(RigaRisPar(r, g + "/Testa/Domanda").Valore, "0.00800");
    EXPECT_EQ(RigaRisPar(r, g + "/Testa/Capacità").Valore, "0.00600");
    EXPECT_EQ(RigaRisPar(r, g + "/Testa/S").Valore, "0.75");
    EXPECT_EQ(RigaRisPar(r, g + "/Testa/S").Messaggio, "Non verificato");
    EXPECT_EQ(RigaRisPar(r, g + "/Piede").Esito, 0);
    EXPECT_EQ(RigaRisPar(r, g + "/Piede").Sezione, 1);
    EXPECT_EQ(RigaRisPar(r, g + "/Piede/Msd [daNm]").Valore, "125000.00");
    EXPECT_EQ(RigaRisPar(r, g + "/Piede/S").Valore, "1.33");
    EXPECT_EQ(RigaRisPar(r, "Slv").Esito, 1);
    // The pier's tab fails with it; the other pier's tab keeps its own.
    std::vector<std::string> schede;
    std::vector<int> esiti;
    RisultatiPareteRegolareCA(*p, n, 0, &schede, &esiti);
    ASSERT_EQ(esiti.size(), 3u);
    EXPECT_EQ(esiti[0], 0);
    const uint8_t* e2 = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(2);
    EXPECT_EQ(esiti[1], e2[Z::Esito] ? 1 : 0);

    // Both ends pass; the foot no combination reached.
    e[Z::RotazioneEsito] = 1;
    scrivi(Z::Rotazione1, {5, 44000, 9000000, 0.0040f, 0.0060f, 1.5f});
    scrivi(Z::Rotazione0, {0, 0, 0, 0, 0, std::numeric_limits<float>::max()});
    r = RisultatiPareteRegolareCA(*p, n, 0);
    // The foot without demand carries no mark and no factor.
    EXPECT_EQ(RigaRisPar(r, g).Esito, 0);
    EXPECT_EQ(RigaRisPar(r, g + "/Piede").Esito, EsitoRigaSemplice);
    EXPECT_EQ(RigaRisPar(r, g + "/Piede/Num Cdc").Valore, "-");
    EXPECT_EQ(RigaRisPar(r, g + "/Piede/Domanda").Valore, "-");
    EXPECT_EQ(RigaRisPar(r, g + "/Piede/S").Valore, "Non sollecitato");
    EXPECT_EQ(RigaRisPar(r, g + "/Piede/S").Esito, EsitoRigaSemplice);
    EXPECT_EQ(RigaRisPar(r, g + "/Piede/S").Messaggio, TestoNonSollecitato);
    EXPECT_EQ(RigaRisPar(r, g + "/Testa/S").Valore, "1.50");
    RisultatiPareteRegolareCA(*p, n, 0, &schede, &esiti);
    EXPECT_EQ(esiti[0], 1);

    // Outside an assessment, on the other pier, or not checked: no group.
    EXPECT_EQ(RisultatiPareteRegolareCA(*p, NormaRisPar(), 0).Percorso(g), -1);
    EXPECT_EQ(RisultatiPareteRegolareCA(*p, n, 1).Percorso(g), -1);
    e[Z::RotazioneEseguita] = 0;
    EXPECT_EQ(RisultatiPareteRegolareCA(*p, n, 0).Percorso(g), -1);
}

// The operational limit's chord rotation the assessment keeps in the
// pier's entry of the collapse block, in a place of its own and whether or
// not the collapse check ran: a group "Slo" after the ultimate one with the
// head (0.0025 / 0.0012, S 2.08) and the foot (0.0025 / 0.0030, S 0.83,
// failed), and the PGA of that limit among the data; figures from
// riferimenti/capdef_slo_pareti.py. Not shown outside an assessment or
// where that step did not check the pier.
TEST(RisultatiPareti, CapacitaDeformazioneSloDelMaschio)
{
    namespace Z = PezzoPareteCA;
    auto p = PareteConPortaRisPar(false);
    ASSERT_EQ(p->Re_Slc.Get<uint8_t>(0), 0); // the collapse check did not run
    uint8_t* e = p->Re_Slc.data() + checkdata::TPareteReg::OffSez(1);
    auto scrivi = [&](std::size_t base, std::array<float, 6> v) {
        for (std::size_t k = 0; k < v.size(); ++k)
            std::memcpy(e + base + 4 * k, &v[k], 4);
    };
    e[Z::RotazioneSloEseguita] = 1;
    e[Z::RotazioneSloEsito] = 0;
    scrivi(Z::RotazioneSlo1, {4, 45000, 8000000, 0.0012f, 0.0025f, 0.0025f / 0.0012f});
    scrivi(Z::RotazioneSlo0, {2, 46000, 11000000, 0.0030f, 0.0025f, 0.0025f / 0.0030f});
    p->PGALamda_Slo.Azzera();
    p->PGALamda_Slo.VetPga[0] = 0.062;
    TNormaRisultati n = NormaRisPar();
    n.Esistente = true;
    const auto r = RisultatiPareteRegolareCA(*p, n, 0);
    const std::string g = "Slo/Capacità deformazione";
    ASSERT_GE(r.Percorso(g), 0);
    EXPECT_EQ(RigaRisPar(r, "Slo").Esito, 1);
    EXPECT_EQ(RigaRisPar(r, g).Esito, 1);
    EXPECT_TRUE(RigaRisPar(r, "Slo").Espansa);
    EXPECT_GT(r.Percorso("Slo"), r.Percorso(DidascaliaStatoLimite(n)));
    EXPECT_EQ(RigaRisPar(r, g + "/Testa/Num Cdc").Valore, "4");
    EXPECT_EQ(RigaRisPar(r, g + "/Testa/Nsd [daN]").Valore, "45000");
    EXPECT_NEAR(ValRisPar(r, g + "/Testa/Msd [daNm]"), 80000, 1e-9);
    EXPECT_EQ(RigaRisPar(r, g + "/Testa/Domanda").Valore, "0.00120");
    EXPECT_EQ(RigaRisPar(r, g + "/Testa/Capacità").Valore, "0.00250");
    EXPECT_NEAR(ValRisPar(r, g + "/Testa/S"), 2.08, 1e-9);
    EXPECT_EQ(RigaRisPar(r, g + "/Testa").Esito, 0);
    EXPECT_EQ(RigaRisPar(r, g + "/Piede/Num Cdc").Valore, "2");
    EXPECT_NEAR(ValRisPar(r, g + "/Piede/Msd [daNm]"), 110000, 1e-9);
    EXPECT_NEAR(ValRisPar(r, g + "/Piede/S"), 0.83, 1e-9);
    EXPECT_EQ(RigaRisPar(r, g + "/Piede/S").Messaggio, "Non verificato");
    EXPECT_EQ(RigaRisPar(r, g + "/Piede").Esito, 1);
    EXPECT_EQ(RigaRisPar(r, "Dati/PGA Slo").Valore, p->PGALamda_Slo.AsString());
    EXPECT_EQ(r.Percorso("Dati/PGA Slc"), -1);
    EXPECT_EQ(r.Percorso("Slc"), -1);
    // Outside an assessment, on the other pier, or not checked: none.
    EXPECT_EQ(RisultatiPareteRegolareCA(*p, NormaRisPar(), 0).Percorso("Slo"), -1);
    EXPECT_EQ(RisultatiPareteRegolareCA(*p, n, 1).Percorso("Slo"), -1);
    e[Z::RotazioneSloEseguita] = 0;
    const auto senza = RisultatiPareteRegolareCA(*p, n, 0);
    EXPECT_EQ(senza.Percorso("Slo"), -1);
    EXPECT_EQ(senza.Percorso("Dati/PGA Slo"), -1);
}

// A generic-shape wall: one row per code of its plate design, failed where
// the code is set; a block that did not run gives no group.
TEST(RisultatiPareti, PareteGenericaDaiCodici)
{
    checkdata::TParete p;
    p.Mater = checkdata::MatCA;
    p.FormaGenerica = true;
    p.EsitoVerifica = checkdata::EV_KO;
    p.Luce = 412.6f;
    p.Spess = 25;
    using G = checkdata::TPareteGen;
    p.Ge_slu.Set<uint8_t>(G::Eseguita, 1);
    p.Ge_slu.Set<uint8_t>(G::Codici + G::byte_ControlloTensioneCls, 17);
    // The grids it was checked on, the code's least of an existing wall
    // found without bars: named with their origin, the note beside them.
    namespace PG = checkdata::ParGen;
    p.Ge_slu.Set<uint8_t>(PG::Vert + PG::Fi, 10);
    p.Ge_slu.Set<float>(PG::Vert + PG::Passo, 25.714028f);
    p.Ge_slu.Set<uint8_t>(PG::Orizz + PG::Fi, 8);
    p.Ge_slu.Set<float>(PG::Orizz + PG::Passo, 25.0f);
    p.Ge_slu.Set<uint8_t>(PG::OrigineBarre, PG::BarreMinime);
    const auto r = RisultatiPareteGenericaCA(p, NormaRisPar());
    EXPECT_EQ(RigaRisPar(r, "Slv/Armature").Valore, "Ø10/25.7 vert., Ø8/25.0 orizz. (minime di norma)");
    EXPECT_EQ(RigaRisPar(r, "Slv/Armature").Esito, -1);
    EXPECT_EQ(RigaRisPar(r, "Slv/Armature").Messaggio, "Parete esistente senza ferri rilevati, si assume l'armatura "
                                                       "minima verticale e orizzontale (NTC 2018 §4.1.6.1.4 e "
                                                       "§7.4.6.2.4).");
    for (const auto& [o, testo] : {std::pair{PG::BarreRilevate, " (rilevate)"}, std::pair{PG::BarreProgettate, " (progettate)"}}) {
        auto q = p;
        q.Ge_slu.Set<uint8_t>(PG::OrigineBarre, o);
        const auto v = RigaRisPar(RisultatiPareteGenericaCA(q, NormaRisPar()), "Slv/Armature").Valore;
        EXPECT_NE(v.find(testo), std::string::npos) << v;
    }
    // A block refused before any bar: no row of bars.
    auto nuda = p;
    nuda.Ge_slu.Set<uint8_t>(PG::Vert + PG::Fi, 0);
    nuda.Ge_slu.Set<uint8_t>(PG::Orizz + PG::Fi, 0);
    EXPECT_EQ(RisultatiPareteGenericaCA(nuda, NormaRisPar()).Percorso("Slv/Armature"), -1);
    EXPECT_EQ(RigaRisPar(r, "Dati/Luce [cm]").Valore, "413");
    EXPECT_EQ(RigaRisPar(r, "Dati/Spessore [cm]").Valore, "25.00");
    EXPECT_EQ(RigaRisPar(r, "Slv/Tensione CLS").Esito, 1);
    EXPECT_EQ(RigaRisPar(r, "Slv/Tensione di taglio").Esito, 0);
    EXPECT_EQ(RigaRisPar(r, "Slv").Esito, 1);
    EXPECT_EQ(r.Percorso("Slc"), -1);
    // Designed bars show each finding of their design; bars found on site
    // or the code's least were only checked: none of those findings reads
    // as passed, a refusal of the check is captioned as the check of those
    // bars, the stresses and the section's capacity stay.
    struct TCaso {
        uint8_t Origine;
        uint8_t CodiceProgetto; // in the vertical bars' design byte
        bool Progetto;           // the design rows shown
        const char* Rifiuto;     // the refusal's row, or none
    };
    const TCaso casi[] = {
        {PG::BarreProgettate, 0, true, nullptr},
        {PG::BarreRilevate, 0, false, nullptr},
        {PG::BarreMinime, 0, false, nullptr},
        {PG::BarreRilevate, CodLastraGeometria, false, "Slv/Verifica sulle armature rilevate"},
        {PG::BarreMinime, CodLastraGeometria, false, "Slv/Verifica sulle armature minime di norma"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.Origine) + " " + std::to_string(c.CodiceProgetto));
        auto q = p;
        q.Ge_slu.Set<uint8_t>(PG::OrigineBarre, c.Origine);
        q.Ge_slu.Set<uint8_t>(G::Codici + G::byte_Ris_Prog_Vert, c.CodiceProgetto);
        const auto v = RisultatiPareteGenericaCA(q, NormaRisPar());
        for (const char* riga : {"Slv/Progetto dell'armatura verticale", "Slv/Progetto dell'armatura orizzontale",
                                 "Slv/Percentuale di armatura verticale", "Slv/Disposizione dell'armatura orizzontale",
                                 "Slv/Diametro dell'armatura verticale", "Slv/Interasse dell'armatura orizzontale"})
            EXPECT_EQ(v.Percorso(riga) >= 0, c.Progetto) << riga;
        if (c.Progetto)
            EXPECT_EQ(RigaRisPar(v, "Slv/Progetto dell'armatura orizzontale").Valore, "Verificato");
        for (const char* riga : {"Slv/Tensione CLS", "Slv/Tensione di taglio", "Slv/Capacità della sezione"})
            EXPECT_GE(v.Percorso(riga), 0) << riga;
        if (c.Rifiuto) {
            EXPECT_EQ(RigaRisPar(v, c.Rifiuto).Valore, "Non verificato");
            EXPECT_EQ(RigaRisPar(v, c.Rifiuto).Esito, 1);
            EXPECT_EQ(RigaRisPar(v, c.Rifiuto).Messaggio, TestoCodiceLastraParete(CodLastraGeometria));
        } else {
            EXPECT_EQ(v.Percorso("Slv/Verifica sulle armature rilevate"), -1);
            EXPECT_EQ(v.Percorso("Slv/Verifica sulle armature minime di norma"), -1);
        }
    }
    // A block refused before any check (the check clears it, leaving the
    // code and where its bars were to come from): the refusal with its
    // reason under the check it belongs to, no design finding, and the
    // stress checks never made read as not made, never as passed.
    struct TRifiuto {
        uint8_t Origine, Codice;
        const char* Riga;
    };
    for (const TRifiuto& c : {TRifiuto{PG::BarreRilevate, CodPareteCAFerriRilevati, "Slv/Verifica sulle armature rilevate"},
                              TRifiuto{PG::BarreMinime, CodLastraGeometria, "Slv/Verifica sulle armature minime di norma"},
                              TRifiuto{PG::BarreProgettate, CodPareteCASenzaModello,
                                       "Slv/Progetto dell'armatura verticale"}}) {
        SCOPED_TRACE(c.Riga);
        auto q = p;
        q.Ge_slu = G{};
        q.Ge_slu.Set<uint8_t>(G::Eseguita, 1);
        q.Ge_slu.Set<uint8_t>(G::Codici + G::byte_Ris_Prog_Vert, c.Codice);
        q.Ge_slu.Set<uint8_t>(PG::OrigineBarre, c.Origine);
        const auto v = RisultatiPareteGenericaCA(q, NormaRisPar());
        EXPECT_EQ(RigaRisPar(v, c.Riga).Valore, "Non verificato");
        EXPECT_EQ(RigaRisPar(v, c.Riga).Esito, 1);
        EXPECT_EQ(RigaRisPar(v, c.Riga).Messaggio, c.Codice == CodLastraGeometria ? TestoCodiceLastraParete(c.Codice)
                                                                                : TestoCodicePareteCA(c.Codice));
        for (const char* riga : {"Slv/Tensione CLS", "Slv/Tensione di taglio", "Slv/Capacità della sezione"}) {
            EXPECT_EQ(RigaRisPar(v, riga).Valore, "Non eseguita") << riga;
            EXPECT_EQ(RigaRisPar(v, riga).Esito, -1) << riga;
        }
        for (const char* riga : {"Slv/Armature", "Slv/Progetto dell'armatura orizzontale",
                                 "Slv/Percentuale di armatura verticale", "Slv/Interasse dell'armatura verticale"})
            EXPECT_EQ(v.Percorso(riga), -1) << riga;
        EXPECT_EQ(RigaRisPar(v, "Slv").Esito, 1);
    }
}

// Each plain wall storey's cases as its checker forms them (the largest
// in-plane moment with the greatest and the least axial force), the one the
// record keeps marked: every case inside its slice exactly when its factor
// is at least 1, 2 % short of or beyond the curve when scaled by it. A wall
// with openings keeps its governing demand and says why.
TEST(RisultatiPareti, CasiDellaParetePerFette)
{
    auto& t = EsempioParetiRisPar();
    ASSERT_TRUE(t.E->Riuscito);
    int sezioni = 0, casi = 0, aperture = 0, fuori = 0;
    for (const auto& p : t.Pareti) {
        if (p->Mater != checkdata::MatCA || p->EsitoVerifica == checkdata::EV_None || !p->NewVer)
            continue;
        const std::string nome = std::to_string(p->Ni) + "-" + std::to_string(p->Nf) + " p." + std::to_string(p->Piano);
        SCOPED_TRACE(nome);
        if (p->New_Slu.DatiVer.DOP.size() != 2) {
            if (aperture++ == 0) {
                auto f = FetteDominioPareteCA(t.E->Modello, *p, 0, 0);
                CasiDominioPareteCA(f, t.E->Modello, *p, 0, 0, FileCalcoloRisultati(t.E->Base));
                ASSERT_EQ(f.Casi.size(), 1u);
                EXPECT_NE(f.NotaCasi.find("Parete con aperture"), std::string::npos) << f.NotaCasi;
            }
            continue;
        }
        for (int s = 0; s < 2; ++s) {
            const uint8_t* c = p->New_Slu.DatiVer.DOP[static_cast<std::size_t>(s)].data() + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
            if (c[PezzoPareteCA::CodDati])
                continue;
            auto f = FetteDominioPareteCA(t.E->Modello, *p, 0, s);
            CasiDominioPareteCA(f, t.E->Modello, *p, 0, s, FileCalcoloRisultati(t.E->Base));
            EXPECT_EQ(f.NotaCasi, "");
            ASSERT_GE(f.Casi.size(), 1u);
            ++sezioni;
            const int g = f.CasoGovernante();
            ASSERT_GE(g, 0);
            EXPECT_NEAR(f.Casi[static_cast<std::size_t>(g)].N, f.NEd, 0.01 + 1e-6 * std::fabs(f.NEd));
            for (const auto& q : f.Casi) {
                EXPECT_TRUE(q.Nome() == "N massimo" || q.Nome() == "N minimo") << q.Nome();
                EXPECT_NEAR(q.Mx, f.MxEd, 1e-4 + 1e-6 * f.MxEd);
                if (!q.Governa) {
                    // The record keeps the case of the least factor (its own
                    // section routine against the section engine: 2 %).
                    EXPECT_GE(q.CoeffSic, 0.98 * f.CoeffSic) << q.Nome();
                }
            }
            if (f.Casi.size() == 2) {
                EXPECT_GT(f.Casi[0].N, f.Casi[1].N);
            }
            for (std::size_t i = 0; i < f.Casi.size(); ++i) {
                const auto& q = f.Casi[i];
                if (q.CoeffSic >= 9999 || q.Mx < 1.0 || !(q.N > f.Nt && q.N < f.Nc) || std::fabs(q.CoeffSic - 1) < 0.02)
                    continue;
                ++casi;
                const auto d = f.FettaCaso(i);
                EXPECT_EQ(d.Contiene(q.Mx, 0.0), q.CoeffSic >= 1.0) << q.Nome() << " S=" << q.CoeffSic;
                EXPECT_TRUE(d.Contiene(0.98 * q.CoeffSic * q.Mx, 0.0)) << q.Nome() << " S=" << q.CoeffSic;
                EXPECT_FALSE(d.Contiene(1.02 * q.CoeffSic * q.Mx, 0.0)) << q.Nome() << " S=" << q.CoeffSic;
                fuori += q.CoeffSic < 1.0;
            }
        }
    }
    EXPECT_GT(sezioni, 4);
    EXPECT_GT(casi, 4);
    EXPECT_GT(aperture, 0);

    // No calculation: the record's demand alone, with the reason.
    for (const auto& p : t.Pareti)
        if (p->Mater == checkdata::MatCA && p->NewVer && p->New_Slu.DatiVer.DOP.size() == 2) {
            auto f = FetteDominioPareteCA(t.E->Modello, *p, 0, 0);
            CasiDominioPareteCA(f, t.E->Modello, *p, 0, 0, t.E->Base + ".nessuno");
            ASSERT_EQ(f.Casi.size(), 1u);
            EXPECT_NE(f.NotaCasi.find("Casi di carico non disponibili"), std::string::npos) << f.NotaCasi;
            break;
        }
}

// What a designed storey keeps beside its sections: the in-plane factor
// MRd / MEd of each section, the service stresses and cracks of the
// combinations that ran (a stress beyond its limit failed, with its
// message), the detailing findings told without failing the wall.
TEST(RisultatiPareti, EsercizioEPrescrizioniDelPianoProgettato)
{
    namespace E = ElemPareteCA;
    namespace Z = PezzoPareteCA;
    auto& t = EsempioParetiRisPar();
    ASSERT_TRUE(t.E->Riuscito);
    const checkdata::TParete* base = nullptr;
    for (const auto& p : t.Pareti)
        if (p->Mater == checkdata::MatCA && p->NewVer && p->New_Slu.DatiVer.DOP.size() == 2 &&
            !p->New_Slu.DatiVer.DOP[0].data()[checkdata::TDatiOut_Elem::ByteRisProgEtVer + Z::CodDati]) {
            base = p.get();
            break;
        }
    ASSERT_NE(base, nullptr);
    auto p = std::make_unique<checkdata::TParete>(*base);
    uint8_t* e = p->New_Slu.DatiVer.DOP[0].data();
    auto scrivi = [](uint8_t* b, std::size_t off, float v) { std::memcpy(b + off, &v, 4); };
    std::memset(e + E::Effettuate + E::EffTens, 0, 6);
    e[E::Effettuate + E::EffTens + 0] = 1;      // characteristic stresses
    e[E::Effettuate + E::EffFess + 2] = 1;      // quasi-permanent cracks
    uint8_t* te = e + E::TE_R;
    scrivi(te, 0, -25000.0f);                   // compression, the solver's sign
    scrivi(te, 4, 1.5e6f);
    scrivi(te, 8, 2.0e4f);
    scrivi(te, 12, 3600.0f);
    scrivi(te, 16, 150.0f);
    scrivi(te, 20, 2100.0f);
    scrivi(te, 24, 160.0f);
    scrivi(te, 28, 150.0f / 160.0f);
    te[36] = 0;
    // Quasi-permanent stresses: the concrete's limit alone
    // (risultati_platea_tensioni.py), the bars' none.
    e[E::Effettuate + E::EffTens + 2] = 1;
    uint8_t* tq = e + E::TE_QP;
    scrivi(tq, 0, -18000.0f);
    scrivi(tq, 4, 9.0e5f);
    scrivi(tq, 12, 0.0f);
    scrivi(tq, 16, 112.5f);
    scrivi(tq, 20, 1200.0f);
    scrivi(tq, 24, 90.0f);
    scrivi(tq, 28, 1.25f);
    tq[36] = 1;
    uint8_t* fq = e + E::Fess_QP;
    scrivi(fq, 0, -18000.0f);
    scrivi(fq, 4, 9.0e5f);
    scrivi(fq, 8, 0.0f);
    scrivi(fq, 12, 0.3f);
    scrivi(fq, 16, 0.21f);
    scrivi(fq, 20, 0.3f / 0.21f);
    uint8_t* cod = e + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
    cod[ByteProgParete::FiLegature] = 70;

    const auto r = RisultatiPareteRegolareCA(*p, NormaRisPar(), 0);
    const std::string tn = "Sle/Stato limite di limitazione delle tensioni/Caratteristica/";
    EXPECT_NEAR(ValRisPar(r, tn + "Nsd [daN]"), 25000, 0.5);
    EXPECT_NEAR(ValRisPar(r, tn + "Msdxz [daNm]"), 15000, 0.005);
    // Captions with a "/" of their own are found inside their group.
    const int gc = r.Percorso(tn.substr(0, tn.size() - 1));
    auto sigma = [&](const char* c) {
        const int i = r.Cerca(gc, c);
        EXPECT_GE(i, 0) << c;
        return i < 0 ? std::nan("") : std::stod(r.Righe[static_cast<std::size_t>(i)].Valore);
    };
    EXPECT_NEAR(sigma("σ C [daN/cm²]"), 160, 0.005);
    EXPECT_NEAR(sigma("σ Clim [daN/cm²]"), 150, 0.005);
    EXPECT_NEAR(sigma("σ S [daN/cm²]"), 2100, 0.005);
    EXPECT_NEAR(sigma("σ Slim [daN/cm²]"), 3600, 0.005);
    EXPECT_NEAR(ValRisPar(r, tn + "S"), 0.94, 0.005);
    EXPECT_EQ(RigaRisPar(r, tn + "S").Esito, 1);
    EXPECT_EQ(RigaRisPar(r, tn + "S").Messaggio, TestoCodicePareteCA(CodPareteCATensioni));
    EXPECT_EQ(RigaRisPar(r, "Sle").Esito, 1);
    EXPECT_EQ(r.Percorso("Sle/Stato limite di limitazione delle tensioni/Frequente"), -1);
    {
        const std::string tq = "Sle/Stato limite di limitazione delle tensioni/Quasi permanente";
        const int g = r.Percorso(tq);
        ASSERT_GE(g, 0);
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(r.Cerca(g, "σ Clim [daN/cm²]"))].Valore, "112.50");
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(r.Cerca(g, "σ Slim [daN/cm²]"))].Valore, "-");
        EXPECT_NEAR(ValRisPar(r, tq + "/S"), 1.25, 0.005);
        EXPECT_EQ(RigaRisPar(r, tq + "/S").Esito, 0);
    }
    const std::string fs = "Sle/Fessurazione/Quasi permanente/";
    EXPECT_NEAR(ValRisPar(r, fs + "Wk [mm]"), 0.21, 0.005);
    EXPECT_NEAR(ValRisPar(r, fs + "Wk max [mm]"), 0.30, 0.005);
    EXPECT_NEAR(ValRisPar(r, fs + "S"), 1.43, 0.005);
    EXPECT_EQ(RigaRisPar(r, "Sle/Fessurazione").Esito, 0);
    const int pr = r.Percorso("Prescrizioni di normativa");
    ASSERT_GE(pr, 0);
    const int riga = r.Cerca(pr, TestoCodiceProgettoParete(70));
    ASSERT_GE(riga, 0);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(riga)].Esito, -1);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(riga)].Valore, "Segnalazione");
    // The in-plane factor of each section as MRd stands to MEd.
    for (int s = 0; s < 2; ++s) {
        const uint8_t* v = p->New_Slu.DatiVer.DOP[static_cast<std::size_t>(s)].data();
        const std::string dp = std::string("Slv/") + (s == 0 ? "Sezione inferiore" : "Sezione superiore") +
                               "/Flessione Composta/Direzione piano medio/S";
        EXPECT_NEAR(ValRisPar(r, dp), FRisPar(v, Z::MRd) / FRisPar(v, Z::MEd), 0.0051) << dp;
        EXPECT_EQ(RigaRisPar(r, dp).Esito, FRisPar(v, Z::MRd) >= FRisPar(v, Z::MEd) ? 0 : 1);
    }
    // The record without them: no such groups.
    const auto r0 = RisultatiPareteRegolareCA(*base, NormaRisPar(), 0);
    EXPECT_EQ(r0.Percorso("Sle"), -1);
    EXPECT_EQ(r0.Percorso("Prescrizioni di normativa"), -1);
}

// A layer of a designed wall with its deformation capacity and both
// ductility checks in its ultimate element result: the ultimate group ends
// with "Capacità deformazione", "Duttilità (dettagli)" and "Duttilità", in
// this order, with the record's values (hand figures in
// riferimenti/risultati_pareti_duttilita.py); under an assessment none.
// Its bars as its design laid them, the confined edges apart.
TEST(RisultatiPareti, DuttilitaDelloStratoProgettato)
{
    namespace E = ElemPareteCA;
    namespace Z = PezzoPareteCA;
    auto& t = EsempioParetiRisPar();
    ASSERT_TRUE(t.E->Riuscito);
    const checkdata::TParete* base = nullptr;
    for (const auto& p : t.Pareti)
        if (p->Mater == checkdata::MatCA && p->NewVer && p->New_Slu.DatiVer.DOP.size() == 2 &&
            !p->New_Slu.DatiVer.DOP[0].data()[checkdata::TDatiOut_Elem::ByteRisProgEtVer + Z::CodDati]) {
            base = p.get();
            break;
        }
    ASSERT_NE(base, nullptr);
    auto p = std::make_unique<checkdata::TParete>(*base);
    auto scrivi = [](uint8_t* b, std::size_t off, float v) { std::memcpy(b + off, &v, 4); };
    // The run's own flags cleared on both sections, then set on the base.
    for (auto& el : p->New_Slu.DatiVer.DOP) {
        uint8_t* f = el.data() + E::Effettuate;
        f[E::EffCapDef] = f[E::EffDuttConf] = f[E::EffDuttDett] = 0;
    }
    uint8_t* e = p->New_Slu.DatiVer.DOP[0].data();
    uint8_t* cod = e + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
    e[E::Effettuate + E::EffCapDef] = e[E::Effettuate + E::EffDuttConf] = e[E::Effettuate + E::EffDuttDett] = 1;
    namespace C = BloccoCapDefParete;
    scrivi(e + E::CapDef, C::Nsd, 42000);
    scrivi(e + E::CapDef, C::Msd, 3.15e6f);
    scrivi(e + E::CapDef, C::Domanda, 0.0042f);
    scrivi(e + E::CapDef, C::ThetaU, 0.0035f);
    scrivi(e + E::CapDef, C::Coeff, 0.0035f / 0.0042f);
    cod[E::CodCapDef] = CodPareteCACapacitaDeformazione;
    namespace D = BloccoDuttDettParete;
    const float alfa = 0.45f, wwd = 0.12f, wv = 0.05f, mu = 8.5f, nud = 0.15f, eps = 0.00196f, bc = 30, b0 = 24;
    for (auto [o, v] : {std::pair{D::Alfa, alfa}, {D::OmegaWd, wwd}, {D::OmegaV, wv}, {D::MuEd, mu}, {D::NuD, nud},
                        {D::EpsSyd, eps}, {D::Bc, bc}, {D::B0, b0}})
        scrivi(e + E::DuttDett, o, v);
    scrivi(e + E::DuttDett, D::AlfaOmega, alfa * wwd);
    scrivi(e + E::DuttDett, D::Richiesto, 30 * mu * (nud + wv) * eps * bc / b0 - 0.035f);
    cod[E::CodDuttDett] = CodPareteCADuttilitaDettagli;
    namespace K = BloccoDuttConfParete;
    scrivi(e + E::DuttConf, K::Nsd, 42000);
    scrivi(e + E::DuttConf, K::PhiY, 1.2e-5f);
    scrivi(e + E::DuttConf, K::PhiU, 1.8e-4f);
    scrivi(e + E::DuttConf, K::MuPhi, 15.0f);
    scrivi(e + E::DuttConf, K::MuEd, 11.2f);
    scrivi(e + E::DuttConf, K::Coeff, 15.0f / 11.2f);
    cod[E::CodDuttConf] = 0;

    // The layer's vertical bars closer in its confined edges: Ø16/10 there,
    // Ø16/20 inside; horizontal Ø10/15.
    checkdata::TDatiArm ao{}, av{};
    ao.DiametroProgetto = 10;
    ao.Interax = 15;
    av.DiametroProgetto = 16;
    av.Interax = 10;
    av.DiamProg_BlocInt = 16;
    av.Interax_BlocInt = 20;
    std::memcpy(e + E::ArmOr, &ao, sizeof ao);
    std::memcpy(e + E::ArmV, &av, sizeof av);

    const auto r = RisultatiPareteRegolareCA(*p, NormaRisPar(), 0);
    EXPECT_EQ(RigaRisPar(r, "Armatura/Orizzontale/Longitudinali").Valore,
              "Ø10/" + FormatoNumeroRisultato("%5.1f", 15.0) + " cm");
    EXPECT_EQ(RigaRisPar(r, "Armatura/Verticale - zona confinata").Valore,
              "Ø16/" + FormatoNumeroRisultato("%5.1f", 10.0) + " cm");
    EXPECT_EQ(RigaRisPar(r, "Armatura/Verticale - zona interna").Valore,
              "Ø16/" + FormatoNumeroRisultato("%5.1f", 20.0) + " cm");
    EXPECT_EQ(r.Percorso("Armatura/Verticale"), -1);
    const int slv = r.Percorso("Slv");
    ASSERT_GE(slv, 0);
    // The three groups last under the ultimate group, in order.
    std::vector<std::string> figli;
    for (std::size_t i = 0; i < r.Righe.size(); ++i)
        if (r.Righe[i].Padre == slv)
            figli.push_back(r.Righe[i].Didascalia);
    ASSERT_GE(figli.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(figli.end() - 3, figli.end()),
              (std::vector<std::string>{"Capacità deformazione", "Duttilità (dettagli)", "Duttilità"}));
    const std::string cd = "Slv/Capacità deformazione/";
    EXPECT_EQ(RigaRisPar(r, cd + "Nsd [daN]").Valore, FormatoNumeroRisultato("%7.0f", 42000));
    EXPECT_NEAR(ValRisPar(r, cd + "Msd [daNm]"), 31500.00, 0.005);
    EXPECT_NEAR(ValRisPar(r, cd + "Domanda [rad]"), 0.00420, 5e-6);
    EXPECT_NEAR(ValRisPar(r, cd + "Capacità [rad]"), 0.00350, 5e-6);
    EXPECT_NEAR(ValRisPar(r, cd + "S"), 0.83, 0.005);
    EXPECT_EQ(RigaRisPar(r, cd + "S").Messaggio, "Non verificato");
    EXPECT_EQ(RigaRisPar(r, "Slv/Capacità deformazione").Esito, 1);
    const int dd = r.Percorso("Slv/Duttilità (dettagli)");
    ASSERT_GE(dd, 0);
    auto valore = [&](int g, const char* c) {
        const int i = r.Cerca(g, c);
        EXPECT_GE(i, 0) << c;
        return i < 0 ? std::string() : r.Righe[static_cast<std::size_t>(i)].Valore;
    };
    EXPECT_NEAR(std::stod(valore(dd, "R1 (α·ω_wd)")), 0.0540, 5e-5);
    EXPECT_NEAR(std::stod(valore(dd, "R2 (30·μ_ϕ·(υ_d+ω_v)·ε_sd·bc/b0-0.035)")), 0.08995, 1e-4);
    EXPECT_NEAR(std::stod(valore(dd, "ε_sd")), 0.0020, 5e-5);
    EXPECT_NEAR(std::stod(valore(dd, "υ_d")), 0.150, 5e-4);
    EXPECT_EQ(valore(dd, "esito (R1 ≥ R2)"), "NV");
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(dd)].Esito, 1);
    const int dc = r.Percorso("Slv/Duttilità");
    ASSERT_GE(dc, 0);
    EXPECT_NEAR(std::stod(valore(dc, "ϕ_Ult")), 1.8e-4, 5e-7);
    EXPECT_NEAR(std::stod(valore(dc, "μ_ϕ")), 15.00, 0.005);
    EXPECT_NEAR(std::stod(valore(dc, "S")), 1.34, 0.005);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(dc)].Esito, 0);
    // The failed groups fail the ultimate group.
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(slv)].Esito, 1);

    // Under an assessment: none of the three.
    TNormaRisultati esistente = NormaRisPar();
    esistente.Esistente = true;
    const auto ra = RisultatiPareteRegolareCA(*p, esistente, 0);
    EXPECT_EQ(ra.Percorso("Slv/Capacità deformazione"), -1);
    EXPECT_EQ(ra.Percorso("Slv/Duttilità (dettagli)"), -1);
    EXPECT_EQ(ra.Percorso("Slv/Duttilità"), -1);
}

// The layer of a designed wall: its height and foot level from the model's
// geometry of the wall (the example: two storeys of 3.00 m from the raft at
// 0), "-" where no model is given; the normalised axial force as the
// limit of the wall's class over νd (NTC 2018 §7.4.4.5.2.1: 0.40 CD"B",
// 0.35 CD"A"), the checker's word where no limit applies.
TEST(RisultatiPareti, AltezzaQuotaEAssialeDelloStrato)
{
    namespace Z = PezzoPareteCA;
    auto& t = EsempioParetiRisPar();
    ASSERT_TRUE(t.E->Riuscito);
    const auto n = NormaRisultatiModello(t.E->Modello);
    ASSERT_EQ(n.ClasseDuttilita, 2);
    const checkdata::TParete* base = nullptr;
    int viste = 0;
    for (const auto& p : t.Pareti) {
        if (p->Mater != checkdata::MatCA || !p->NewVer || p->New_Slu.DatiVer.DOP.size() != 2 ||
            p->EsitoVerifica == checkdata::EV_None)
            continue;
        SCOPED_TRACE(std::to_string(p->Ni) + "-" + std::to_string(p->Nf) + " p." + std::to_string(p->Piano));
        const auto livelli = LivelliStratoPareteCA(t.E->Modello, *p);
        ASSERT_FALSE(livelli.empty());
        const auto r = RisultatiPareteRegolareCA(*p, n, 0, nullptr, nullptr, &livelli);
        EXPECT_NEAR(ValRisPar(r, "Dati/Altezza [cm]"), 300.0, 0.51);
        EXPECT_NEAR(ValRisPar(r, "Dati/Quota base [cm]"), 300.0 * (p->Piano - 1), 0.51);
        const auto senza = RisultatiPareteRegolareCA(*p, n, 0);
        EXPECT_EQ(RigaRisPar(senza, "Dati/Altezza [cm]").Valore, "-");
        EXPECT_EQ(RigaRisPar(senza, "Dati/Quota base [cm]").Valore, "-");
        ++viste;
        if (!base && !p->New_Slu.DatiVer.DOP[0].data()[checkdata::TDatiOut_Elem::ByteRisProgEtVer + Z::CodDati])
            base = p.get();
    }
    EXPECT_GT(viste, 0);
    ASSERT_NE(base, nullptr);

    struct TCaso {
        int classe;
        bool sismica;
        float nu;
        uint8_t codice;
        double fattore;   // 0: the checker's word
        int8_t stato;
    };
    const TCaso casi[] = {
        {2, true, 0.25f, 0, 1.60, 0},                        // 0.40 / 0.25
        {2, true, 0.50f, CodPareteCASforzoNormale, 0.80, 1}, // 0.40 / 0.50
        {2, true, 0.40f, 0, 1.00, 0},                        // on the limit: passes
        {1, true, 0.38f, CodPareteCASforzoNormale, 0.92, 1}, // 0.35 / 0.38
        {2, false, 0.50f, 0, 0, 0},                          // not dissipative: no limit
        {3, true, 0.50f, 0, 0, 0},                           // no ductility class: no limit
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.fattore);
        auto p = std::make_unique<checkdata::TParete>(*base);
        p->Sismica = c.sismica;
        uint8_t* v = p->New_Slu.DatiVer.DOP[0].data();
        std::memcpy(v + Z::Nu, &c.nu, 4);
        v[checkdata::TDatiOut_Elem::ByteRisProgEtVer + Z::CodSforzoNormale] = c.codice;
        auto nc = n;
        nc.ClasseDuttilita = c.classe;
        const auto r = RisultatiPareteRegolareCA(*p, nc, 0);
        const std::string g = DidascaliaStatoLimite(nc) + "/Sezione inferiore/Sforzo Assiale Normalizzato";
        EXPECT_EQ(RigaRisPar(r, g + "/Esito").Valore,
                  c.fattore > 0 ? FormatoNumeroRisultato("%5.2f", c.fattore) : std::string("V"));
        EXPECT_EQ(RigaRisPar(r, g + "/Esito").Esito, c.stato);
        EXPECT_EQ(RigaRisPar(r, g).Esito, c.stato);
        EXPECT_EQ(r.Percorso(g + "/νd lim") >= 0, c.fattore > 0);
    }
}

// A pier of a wall with openings keeps its bars' findings against the
// storey's user limits (codes 123-130: told, never failing the pier): in
// its element results' outcome bytes (walls of the newer kind) or in the
// four bytes after the panel byte of its regular-block entry; saved and
// read back with the wall, shown among the window's findings and written
// in the check log under the piece, in blue. A record written before the
// codes were kept reads none.
TEST(RisultatiPareti, LimitiUtenteMaschioApertureNelRecordENelGiornale)
{
    namespace M = PezzoMaschioAperture;
    const std::array<uint8_t, 4> codici = {123, 128, 125, 130};
    for (const bool nuovo : {true, false}) {
        SCOPED_TRACE(nuovo ? "tipo nuovo" : "blocco regolare");
        auto p = std::make_unique<checkdata::TParete>();
        p->Mater = checkdata::MatCA;
        p->NewVer = nuovo;
        p->NumPezzi = 1;
        p->Luce = 300;
        p->Spess = 25;
        uint8_t* pezzo = nullptr;
        if (nuovo) {
            p->New_Slu.Eseguita = true;
            p->New_Slu.DatiVer.DOP.resize(2);
            for (auto& el : p->New_Slu.DatiVer.DOP) {
                el.data()[M::Base + M::Marca] = M::MarcaMaschio;
                el.data()[checkdata::TDatiOut_Elem::EsitoV] = 1;
                ScriviCodiciLimitiUtenteMaschio(el.data(), true, codici);
            }
            pezzo = p->New_Slu.DatiVer.DOP[0].data();
        } else {
            p->Re_Slu.Set<uint8_t>(0, 1);
            pezzo = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(1);
            pezzo[PezzoPareteCA::Esito] = 1;
            pezzo[M::BaseSezione0 + M::Marca] = pezzo[M::BaseSezione1 + M::Marca] = M::MarcaMaschio;
            ScriviCodiciLimitiUtenteMaschio(pezzo, false, codici);
            // Nothing else of the entry moved: the horizontal bars and the
            // base section's block stay clear.
            for (std::size_t b = PezzoPareteCA::ArmOrizz; b < M::BaseSezione1; ++b)
                EXPECT_EQ(pezzo[b], 0) << b;
            for (std::size_t b = PezzoPareteCA::Sezione0; b < PezzoPareteCA::Sezione0 + 80; ++b)
                EXPECT_EQ(pezzo[b], 0) << b;
        }
        EXPECT_EQ(CodiciLimitiUtenteMaschio(pezzo, nuovo), codici);
        // Saved and read back.
        vantor::TFlussoMemoria f;
        p->ScriviRisultati(f);
        f.Posiziona(0);
        auto q = std::make_unique<checkdata::TParete>();
        q->Mater = checkdata::MatCA;
        q->NewVer = nuovo;
        q->NumPezzi = 1;
        q->LeggiRisultati(f);
        q->EsitoVerifica = checkdata::EV_OK;
        const uint8_t* letto = nuovo ? q->New_Slu.DatiVer.DOP.at(0).data()
                                     : q->Re_Slu.data() + checkdata::TPareteReg::OffSez(1);
        EXPECT_EQ(CodiciLimitiUtenteMaschio(letto, nuovo), codici);
        EXPECT_TRUE(q->EsistonoSegnalazioniParete());
        // The window: the four findings, told and not failed.
        const auto r = RisultatiPareteRegolareCA(*q, NormaRisPar(), 0);
        const int pr = r.Percorso("Prescrizioni di normativa");
        ASSERT_GE(pr, 0);
        for (uint8_t c : codici) {
            const int riga = r.Cerca(pr, TestoCodiceProgettoParete(c));
            ASSERT_GE(riga, 0) << int(c);
            EXPECT_EQ(r.Righe[static_cast<std::size_t>(riga)].Esito, -1);
            EXPECT_EQ(r.Righe[static_cast<std::size_t>(riga)].Valore, "Segnalazione");
        }
        // The log of a passed wall: its title, the piece, the four lines.
        TGiornaleVerifiche g;
        VisualizzaSegnalazioniParete(*q, true, g);
        std::vector<std::string> attese = {"VERIFICATA", nuovo ? "Strato 1" : "Maschio 1"};
        for (uint8_t c : codici)
            attese.push_back(MessaggioVerificaCA(c));
        if (nuovo) {
            attese.push_back("Strato 2");
            for (uint8_t c : codici)
                attese.push_back(MessaggioVerificaCA(c));
        }
        ASSERT_EQ(g.Righe().size(), attese.size()) << g.Testo();
        for (std::size_t i = 0; i < attese.size(); ++i)
            EXPECT_EQ(g.Righe()[i].Testo, attese[i]) << i;
        EXPECT_EQ(g.Righe()[2].Colore, ColoreGiornaleAvviso);
        EXPECT_EQ(std::string(MessaggioVerificaCA(125)),
                  "Il diametro dell'armatura orizzontale è inferiore al diametro minimo definito dall'utente");
        // An older record: zeros there, nothing told.
        auto v = std::make_unique<checkdata::TParete>(*q);
        if (nuovo)
            for (auto& el : v->New_Slu.DatiVer.DOP)
                ScriviCodiciLimitiUtenteMaschio(el.data(), true, {});
        else
            ScriviCodiciLimitiUtenteMaschio(v->Re_Slu.data() + checkdata::TPareteReg::OffSez(1), false, {});
        EXPECT_FALSE(v->EsistonoSegnalazioniParete());
        EXPECT_EQ(RisultatiPareteRegolareCA(*v, NormaRisPar(), 0).Percorso("Prescrizioni di normativa"), -1);
    }
}

// The domain of a pier of a regular wall is rebuilt from its own rows: the
// bytes where an element of the newer kind keeps its storey bars hold, in a
// regular wall's piece, the top section's values, which were once read as
// a banded layout (and the domain refused as "not rebuildable"). Here the
// section is laid and only the model's material is missing.
TEST(RisultatiPareti, DominioDelMaschioRegolareDaiSuoiFerri)
{
    namespace Z = PezzoPareteCA;
    const auto p = PareteConPortaRisPar(false);
    const uint8_t* e = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(1);
    ASSERT_NE(e[Z::Sezione0 + ElemPareteCA::ArmV + 1], 0);
    nubrel::TInputMovra m;
    try {
        (void)SezionePareteCAVerificata(m, *p, 0, 0);
        FAIL() << "senza modello il dominio non è disponibile";
    } catch (const std::exception& x) {
        const std::string w = x.what();
        EXPECT_EQ(w.find("non ricostruibile"), std::string::npos) << w;
        EXPECT_NE(w.find("senza elementi"), std::string::npos) << w;
    }
}

// The strains of a section's ultimate planes in the plane and across the
// wall, as the check finds them for a compressed and a stretched section
// (riferimenti/deformazioni_sezione_parete.py), kept in the regular
// block's piece entry, read back from a file and shown in the window; a
// file written before they were kept reads its entries whole, strains 0.
TEST(RisultatiPareti, DeformazioniDellaSezioneSalvate)
{
    TDatiPareteCA d;
    d.L = 100;
    d.t = 20;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Classe = 'B';
    d.FiVerticali = 12;
    d.PassoVerticali = 45.6;
    d.PosizioniVerticali = {4.4, 50, 95.6};
    d.FiOrizzontali = 8;
    d.PassoOrizzontali = 20;
    d.VerificaTaglio = false;
    struct TCaso {
        double N, M, MFuori, epsC, epsS, epsCFuori, epsSFuori;
    };
    const TCaso casi[] = {{50000, 3e6, 2e5, 3.5, 9.540633, 3.5, 7.001606},
                          {-20000, 2e5, 5e4, 1.745265, 67.5, 2.749775, 67.5}};
    std::vector<TRisultatoSezionePareteCA> ris;
    for (const auto& k : casi) {
        SCOPED_TRACE(k.N);
        TSollSezionePareteCA s;
        s.N1 = s.N2 = k.N;
        s.M = k.M;
        s.MFuoriPiano = k.MFuori;
        ris.push_back(VerificaSezionePezzoPareteCA(d, s));
        const auto& r = ris.back();
        EXPECT_EQ(r.CodDati, 0);
        EXPECT_NEAR(r.EpsCls, k.epsC, 1e-3);
        EXPECT_NEAR(r.EpsAcciaio, k.epsS, 1e-3);
        EXPECT_NEAR(r.EpsClsFuoriPiano, k.epsCFuori, 1e-3);
        EXPECT_NEAR(r.EpsAcciaioFuoriPiano, k.epsSFuori, 1e-3);
    }
    // No moment in the plane: no in-plane plane, no strains there.
    TSollSezionePareteCA s0;
    s0.N1 = s0.N2 = 50000;
    const auto r0 = VerificaSezionePezzoPareteCA(d, s0);
    EXPECT_EQ(r0.EpsCls, 0.0);
    EXPECT_EQ(r0.EpsAcciaio, 0.0);

    auto p = std::make_unique<checkdata::TParete>();
    p->Mater = checkdata::MatCA;
    p->NumPezzi = 1;
    p->Luce = 100;
    p->Spess = 20;
    p->Re_Slu.Set<uint8_t>(0, 1);
    uint8_t* e = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(1);
    e[PezzoPareteCA::Esito] = 1;
    ScriviDeformazioniPezzoPareteCA(e, PezzoPareteCA::Sezione0, ris[0]);
    ScriviDeformazioniPezzoPareteCA(e, PezzoPareteCA::Sezione1, ris[1]);
    ScriviDeformazioniPezzoPareteCA(e, PezzoPareteCA::SezioneSld1, ris[0]);
    // The last byte of the entries before (the quasi-permanent crack block).
    e[PezzoPareteCA::FessQP + 27] = 0x5A;
    vantor::TFlussoMemoria f;
    p->ScriviRisultati(f);
    auto leggi = [](std::vector<uint8_t> dati) {
        vantor::TFlussoMemoria g(std::move(dati));
        auto q = std::make_unique<checkdata::TParete>();
        q->Mater = checkdata::MatCA;
        q->NumPezzi = 1;
        q->LeggiRisultati(g);
        EXPECT_EQ(g.Posizione(), g.Dimensione());
        q->EsitoVerifica = checkdata::EV_OK;
        return q;
    };
    const auto q = leggi(f.Dati());
    const uint8_t* l = q->Re_Slu.data() + checkdata::TPareteReg::OffSez(1);
    EXPECT_EQ(l[PezzoPareteCA::FessQP + 27], 0x5A);
    const auto a = DeformazioniPezzoPareteCA(l, PezzoPareteCA::Sezione0);
    const auto b = DeformazioniPezzoPareteCA(l, PezzoPareteCA::Sezione1);
    const auto c = DeformazioniPezzoPareteCA(l, PezzoPareteCA::SezioneSld1);
    EXPECT_FLOAT_EQ(a.EpsAcciaio, static_cast<float>(ris[0].EpsAcciaio));
    EXPECT_FLOAT_EQ(a.EpsClsFuoriPiano, static_cast<float>(ris[0].EpsClsFuoriPiano));
    EXPECT_FLOAT_EQ(b.EpsCls, static_cast<float>(ris[1].EpsCls));
    EXPECT_FLOAT_EQ(b.EpsAcciaioFuoriPiano, static_cast<float>(ris[1].EpsAcciaioFuoriPiano));
    EXPECT_FLOAT_EQ(c.EpsAcciaio, static_cast<float>(ris[0].EpsAcciaio));
    EXPECT_EQ(DeformazioniPezzoPareteCA(l, PezzoPareteCA::SezioneSld0).EpsCls, 0.0);
    // The window: the strains of each direction.
    const auto w = RisultatiPareteRegolareCA(*q, NormaRisPar(), 0);
    EXPECT_NEAR(ValRisPar(w, "Slv/Sezione inferiore/Flessione Composta/Direzione piano medio/εacc [‰]"), 9.541, 1e-9);
    EXPECT_NEAR(ValRisPar(w, "Slv/Sezione superiore/Flessione Composta/Direzione piano medio/εcls [‰]"), 1.745, 1e-9);
    EXPECT_NEAR(
        ValRisPar(w, "Slv/Sezione inferiore/Flessione Composta/Direzione ortogonale piano medio/εacc [‰]"), 7.002,
        1e-9);

    // The same wall as written before: no mark, 1,060-byte entries.
    const auto& nuovo = f.Dati();
    const char marca[] = {'M', 'V', 'R', 'P', 'R', 'E', 'G', '2'};
    const auto it = std::search(nuovo.begin(), nuovo.end(), std::begin(marca), std::end(marca));
    ASSERT_NE(it, nuovo.end());
    std::vector<uint8_t> vecchio(nuovo.begin(), it);
    const std::size_t inizio = static_cast<std::size_t>(it - nuovo.begin()) + sizeof marca;
    ASSERT_EQ(nuovo.size(), inizio + 3 * checkdata::TPareteReg::Dimensione);
    for (std::size_t k = 0; k < 3; ++k) {
        const uint8_t* blocco = nuovo.data() + inizio + k * checkdata::TPareteReg::Dimensione;
        vecchio.push_back(blocco[0]);
        for (int n = 1; n <= 10; ++n)
            vecchio.insert(vecchio.end(), blocco + checkdata::TPareteReg::OffSez(n),
                           blocco + checkdata::TPareteReg::OffSez(n) + checkdata::TPareteReg::DimSezPrimaDeformazioni);
    }
    ASSERT_EQ(vecchio.size(), nuovo.size() - sizeof marca - 3 * (10 * (1124 - 1060)));
    const auto v = leggi(vecchio);
    const uint8_t* lv = v->Re_Slu.data() + checkdata::TPareteReg::OffSez(1);
    EXPECT_EQ(lv[PezzoPareteCA::Esito], 1);
    EXPECT_EQ(lv[PezzoPareteCA::FessQP + 27], 0x5A);
    EXPECT_EQ(DeformazioniPezzoPareteCA(lv, PezzoPareteCA::Sezione0).EpsAcciaio, 0.0);
    EXPECT_EQ(v->Re_Slu.Get<uint8_t>(0), 1);
    // No strains kept: none shown.
    EXPECT_LT(RisultatiPareteRegolareCA(*v, NormaRisPar(), 0)
                  .Percorso("Slv/Sezione inferiore/Flessione Composta/Direzione piano medio/εacc [‰]"),
              0);
}

// A pier of a wall with openings of the newer kind keeps its sections'
// strains in their element results: the section of the hand script
// deformazioni_sezione_parete.py (εs 9.540633 ‰ in the plane, 7.001606 ‰
// across; εc 1.745265 ‰ in the plane at the top) is written, saved, read
// back and shown; the door wall checked both ways keeps the same strains
// in its element results as in its regular block's piece entries, and an
// element result written before (zeros there) shows none.
TEST(RisultatiPareti, DeformazioniMaschioApertureNelRisultato)
{
    namespace M = PezzoMaschioAperture;
    namespace D = DeformazioniMaschioAperture;
    TDatiPareteCA d;
    d.L = 100;
    d.t = 20;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.Classe = 'B';
    d.FiVerticali = 12;
    d.PassoVerticali = 45.6;
    d.PosizioniVerticali = {4.4, 50, 95.6};
    d.FiOrizzontali = 8;
    d.PassoOrizzontali = 20;
    d.VerificaTaglio = false;
    TSollSezionePareteCA s0, s1;
    s0.N1 = s0.N2 = 50000;
    s0.M = 3e6;
    s0.MFuoriPiano = 2e5;
    s1.N1 = s1.N2 = -20000;
    s1.M = 2e5;
    s1.MFuoriPiano = 5e4;
    const TRisultatoSezionePareteCA ris[2] = {VerificaSezionePezzoPareteCA(d, s0), VerificaSezionePezzoPareteCA(d, s1)};
    auto p = std::make_unique<checkdata::TParete>();
    p->Mater = checkdata::MatCA;
    p->NewVer = true;
    p->NumPezzi = 1;
    p->Luce = 100;
    p->Spess = 20;
    p->New_Slu.Eseguita = true;
    p->New_Slu.DatiVer.DOP.resize(2);
    for (std::size_t k = 0; k < 2; ++k) {
        uint8_t* el = p->New_Slu.DatiVer.DOP[k].data();
        ScriviSezionePareteCA(el, 0, ris[k]);
        ScriviDeformazioniMaschioAperture(el, ris[k]);
        el[M::Base + M::Marca] = M::MarcaMaschio;
        el[checkdata::TDatiOut_Elem::EsitoV] = 1;
    }
    // Nothing else of the element moved: the service outcome before the
    // strains and the stress block after them stay clear.
    for (std::size_t b = checks::EsercizioMaschioAperture::Base; b < D::Base; ++b)
        EXPECT_EQ(p->New_Slu.DatiVer.DOP[0].data()[b], 0) << b;
    for (std::size_t b = D::Base + D::Fine; b < ElemPareteCA::TE_R + 40; ++b)
        EXPECT_EQ(p->New_Slu.DatiVer.DOP[0].data()[b], 0) << b;
    vantor::TFlussoMemoria f;
    p->ScriviRisultati(f);
    f.Posiziona(0);
    auto q = std::make_unique<checkdata::TParete>();
    q->Mater = checkdata::MatCA;
    q->NewVer = true;
    q->NumPezzi = 1;
    q->LeggiRisultati(f);
    q->EsitoVerifica = checkdata::EV_OK;
    const auto a = DeformazioniMaschioDaRecord(q->New_Slu.DatiVer.DOP.at(0).data());
    EXPECT_NEAR(a.EpsAcciaio, 9.540633, 1e-3);
    EXPECT_NEAR(a.EpsCls, 3.5, 1e-3);
    EXPECT_NEAR(a.EpsAcciaioFuoriPiano, 7.001606, 1e-3);
    const auto b = DeformazioniMaschioDaRecord(q->New_Slu.DatiVer.DOP.at(1).data());
    EXPECT_NEAR(b.EpsCls, 1.745265, 1e-3);
    EXPECT_NEAR(b.EpsAcciaio, 67.5, 1e-3);
    EXPECT_NEAR(b.EpsClsFuoriPiano, 2.749775, 1e-3);
    const auto w = RisultatiPareteRegolareCA(*q, NormaRisPar(), 0);
    EXPECT_NEAR(ValRisPar(w, "Slv/Sezione inferiore/Flessione Composta/Direzione piano medio/εacc [‰]"), 9.541, 1e-9);
    EXPECT_NEAR(
        ValRisPar(w, "Slv/Sezione inferiore/Flessione Composta/Direzione ortogonale piano medio/εacc [‰]"), 7.002,
        1e-9);
    EXPECT_NEAR(ValRisPar(w, "Slv/Sezione superiore/Flessione Composta/Direzione piano medio/εcls [‰]"), 1.745, 1e-9);
    // Written before: zeros, no strains shown.
    for (auto& el : q->New_Slu.DatiVer.DOP)
        std::memset(el.data() + D::Base, 0, D::Fine);
    EXPECT_LT(RisultatiPareteRegolareCA(*q, NormaRisPar(), 0)
                  .Percorso("Slv/Sezione inferiore/Flessione Composta/Direzione piano medio/εacc [‰]"),
              0);

    // The door wall: its piers' strains alike in both records, and taken.
    const auto nuova = PareteConPortaRisPar(true);
    const auto regolare = PareteConPortaRisPar(false);
    ASSERT_GE(nuova->New_Slu.DatiVer.DOP.size(), 4u);
    bool presi = false;
    for (int k = 1; k <= 2; ++k)
        for (int s = 0; s < 2; ++s) {
            SCOPED_TRACE(2 * k + s);
            const auto en = DeformazioniMaschioDaRecord(nuova->New_Slu.DatiVer.DOP[2 * (k - 1) + s].data());
            const auto er = DeformazioniPezzoPareteCA(regolare->Re_Slu.data() + checkdata::TPareteReg::OffSez(k),
                                                      s == 0 ? PezzoPareteCA::Sezione0 : PezzoPareteCA::Sezione1);
            EXPECT_DOUBLE_EQ(en.EpsCls, er.EpsCls);
            EXPECT_DOUBLE_EQ(en.EpsAcciaio, er.EpsAcciaio);
            EXPECT_DOUBLE_EQ(en.EpsClsFuoriPiano, er.EpsClsFuoriPiano);
            EXPECT_DOUBLE_EQ(en.EpsAcciaioFuoriPiano, er.EpsAcciaioFuoriPiano);
            presi = presi || en.EpsAcciaio != 0 || en.EpsAcciaioFuoriPiano != 0;
        }
    EXPECT_TRUE(presi);
}
