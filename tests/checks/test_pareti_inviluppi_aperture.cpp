// The envelopes over the height of a dissipative RC wall with openings, met
// by its piers: a three-storey cantilever wall (lw 400, storeys of 300 cm)
// with a door in every storey, whose two piers share the increments of the
// critical zone's moment envelope and of the shear envelope, against
// riferimenti/pareti_inviluppi_aperture.py (NTC 2018 §7.4.4.5.1, EN 1998-1
// 5.5.2.4.1(5) and (7), D.M. 2008 §7.4.4.5.1). The dual-system flag read
// from the global checks' structural type, and a regular wall of two model
// walls checked on the pile of their summed forces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/global/UCheck_Struttura.h"
#include "checks/walls/UPareteApertureProgetto.h"
#include "checks/walls/UPareteCassero.h"
#include "checks/walls/UPileParetiCA.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "platform/corlin/Sef_upreparainviluppi_tipi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Flussi.h"
#include "support/cartella_prova.h"

using namespace checks;

namespace {

// The script's cantilever: F 10000, 20000, 30000 daN at z 300, 600, 900.
constexpr double PianoInvApT = 300;
double TaglioInvApT(double z)
{
    double v = 0;
    for (int k = 1; k <= 3; ++k)
        if (PianoInvApT * k > z)
            v += 10000.0 * k;
    return v;
}
double MomentoInvApT(double z)
{
    double m = 0;
    for (int k = 1; k <= 3; ++k)
        if (PianoInvApT * k > z)
            m += 10000.0 * k * (PianoInvApT * k - z);
    return m;
}

// Rows of one section: the least and the largest in-plane moment, the
// shear with both signs, compression N (tension positive in the rows).
std::vector<std::vector<double>> RigheInvApT(double M, double V, double N)
{
    return {std::vector<double>(7, 0.0), {0, -V, 0, -N, 0, -M, 0}, {0, V, 0, -N, 0, M, 0}};
}

// Solver wall g is storey g. The whole wall at its storey's ends; the
// pier from the wall's start (100 cm) takes 0.10 of its moment and 0.25 of
// its shear, the other (200 cm) 0.60 and 0.75; the lintels little.
class TSollInvApT : public ISollecitazioniMaschi {
public:
    void Sollecitazioni(int g, corlin::TTipoVerifica, bool, bool, TMatriceSollMaschio& m) override
    {
        const double z0 = PianoInvApT * (g - 1);
        const double V = TaglioInvApT(z0);
        m = {RigheInvApT(MomentoInvApT(z0), V, 150000), RigheInvApT(MomentoInvApT(z0 + PianoInvApT), V, 150000)};
    }
    TSollCondizioneMaschio SollecitazioniCondizione(int, int, corlin::TTipoVerifica) override { return {}; }
    void SollecitazioniPezzi(int g, const std::vector<TPezzoMaschio>& pezzi, corlin::TTipoVerifica, bool,
                             TMatriceSollMaschio& m) override
    {
        m.clear();
        const double z0 = PianoInvApT * (g - 1);
        const double V = TaglioInvApT(z0);
        for (const auto& p : pezzi)
            for (double z : {p.ZBase, p.ZTesta}) {
                if (p.Trave) {
                    m.push_back(RigheInvApT(1e4, 500, 0));
                    continue;
                }
                const bool primo = p.Da < 1;
                m.push_back(RigheInvApT((primo ? 0.10 : 0.60) * MomentoInvApT(z0 + z), (primo ? 0.25 : 0.75) * V,
                                        primo ? 50000 : 100000));
            }
    }
};

struct TParetiInvApT {
    nubrel::TInputMovra m;
    int num[4] = {};
    TSollInvApT soll;
    TContestoPareti c;
    TDatiPareteCA d;

    explicit TParetiInvApT(vantor::TNormativa norma)
    {
        m.AggiungiFiloFisso(0, 0);
        m.AggiungiFiloFisso(400, 0);
        for (int p = 1; p <= 3; ++p)
            m.ImpostaPiano(p, "Piano " + std::to_string(p), static_cast<float>(PianoInvApT));
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
            e.AcciaioArm(1) = vantor2::AcciaioB450C();
            e.Cls(1) = vantor2::MaterClsDaClasse(30, 37);
        });
        m.ModificaDatiGenerali([norma](nubrel::TStrutturaDatiGenerali& g) {
            g.Sito.ZonaSismica = 1;
            g.Codici.Normativa = norma;
            g.Codici.ClasseDuttilita = 2; // CD "B"
            g.Sito.qX = g.Sito.qY = 3;
        });
        for (int p = 1; p <= 3; ++p) {
            num[p] = m.InserisciMuro(1, 2, p, 30, 0, 1);
            m.Muri.setIndiceSef(num[p], p, p);
        }
        c.Modello = &m;
        c.Sollecitazioni = &soll;
        d.L = 400;
        d.t = 30;
        d.fck = 249;
        d.fcd = 141.1;
        d.fyd = 3913;
        d.Normativa = static_cast<vantor::TNormativa>(static_cast<uint8_t>(norma));
        d.Classe = 'B';
        d.q = 3;
        d.RapportoSe = 1;
        d.Altezza_Critica = 300;
    }

    std::unique_ptr<checkdata::TParete> Parete(int piano) const
    {
        auto p = std::make_unique<checkdata::TParete>();
        p->Mater = checkdata::MatCA;
        p->Piano = static_cast<uint8_t>(piano);
        p->Luce = 400;
        p->Spess = 30;
        p->H = static_cast<float>(PianoInvApT);
        p->NewVer = true;
        p->Sismica = true;
        p->PiaEstrInf = 1;
        p->PiaEstrSup = 3;
        for (int k = 1; k <= 3; ++k)
            p->VetHpia.Set<int16_t>(2 * static_cast<std::size_t>(k), static_cast<int16_t>(PianoInvApT));
        p->Elem.SettaLen(1);
        p->Elem.Id[1] = {m.Muri.getIdGlobale(piano, num[piano]), static_cast<uint8_t>(piano), num[piano]};
        return p;
    }

    // The storey's wall with its door: 100 cm from the start, 100 x 210.
    nubrel::TMur Muro(int piano) const
    {
        auto w = m.Muri.getMuro(num[piano], piano);
        w.Altezza = static_cast<float>(PianoInvApT);
        w.NumFori = 1;
        w.Fori[1] = {100, 0, 100, 210};
        return w;
    }
};

// The script's table: per storey, pier, end: the design moment and the
// shear before the pier's capacity-design factor.
struct TAttesoInvApT {
    double M, V;
};
const TAttesoInvApT AttesiInvApT[3][2][2] = {
    {{{4200000.0, 15000.0}, {4340000.0, 15000.0}}, {{25200000.0, 45000.0}, {28840000.0, 45000.0}}},
    {{{4400000.0, 12500.0}, {2883333.3, 12500.0}}, {{30400000.0, 37500.0}, {20366666.7, 37500.0}}},
    {{{2233333.3, 10625.0}, {670000.0, 8437.5}}, {{16066666.7, 31875.0}, {4820000.0, 25312.5}}},
};

} // namespace

// The pile's envelopes at heights inside a storey, then the piers' shares:
// pier 2 of storey 2 at its base (z 300): analysis 0.60 x 24e6, the
// wall's increment 42e6 - 24e6 by 8/9; storey 3's piers take the shear
// envelope's increment by their 0.25 and 0.75 of the analysis shear.
TEST(PareteInviluppiAperture, QuoteERipartizioneAMano)
{
    std::vector<TSezioneInviluppoParete> pila;
    for (int k = 0; k < 3; ++k)
        for (int e = 0; e < 2; ++e) {
            TSezioneInviluppoParete s;
            ASSERT_TRUE(SezioneInviluppoRighe(
                RigheInvApT(MomentoInvApT(PianoInvApT * (k + e)), TaglioInvApT(PianoInvApT * k), 0),
                PianoInvApT * (k + e), s));
            pila.push_back(s);
        }
    TDatiInviluppiPila d;
    d.Normativa = vantor::TNormativa::DM2018;
    d.Classe = 'B';
    d.lw = 400;
    const std::vector<double> h(3, PianoInvApT);
    // Storey 3 (index 2): its piers' ends at 600 and 810, given top first.
    const auto r = InviluppiPilaAlleQuote(d, h, pila, 2, {810, 600});
    EXPECT_TRUE(r.Pila.Momenti && r.Pila.Taglio);
    EXPECT_DOUBLE_EQ(r.Pila.hcr, 300);
    ASSERT_EQ(r.Analisi.size(), 2u);
    EXPECT_NEAR(r.Analisi[0].MMax, 2.7e6, 1e-3);
    EXPECT_NEAR(r.Analisi[1].MMax, 9e6, 1e-3);
    EXPECT_NEAR(r.Inviluppo[0].MMax, 6.3e6, 1e-3);  // 42e6 (900 - 810) / 600
    EXPECT_NEAR(r.Inviluppo[0].MMin, -6.3e6, 1e-3);
    EXPECT_NEAR(r.Inviluppo[1].MMax, 21e6, 1e-3);
    EXPECT_NEAR(r.Inviluppo[0].V, 33750, 1e-6);     // 30000 + 25000 (90 / 600)
    EXPECT_NEAR(r.Inviluppo[1].V, 42500, 1e-6);
    // The pile's own sections untouched in number and as InviluppiPilaParete gives them.
    ASSERT_EQ(r.Pila.Sezioni.size(), 6u);
    EXPECT_NEAR(r.Pila.Sezioni[4].V, 42500, 1e-6);

    const std::vector<double> L = {100, 200};
    std::vector<TSezioneInviluppoParete> maschi = {
        {600, 0.9e6, -0.9e6, 0.9e6, 7500}, {810, 0.27e6, -0.27e6, 0.27e6, 7500},
        {600, 5.4e6, -5.4e6, 5.4e6, 22500}, {810, 1.62e6, -1.62e6, 1.62e6, 22500}};
    const std::vector<TSezioneInviluppoParete> an = {r.Analisi[1], r.Analisi[0], r.Analisi[1], r.Analisi[0]};
    const std::vector<TSezioneInviluppoParete> inv = {r.Inviluppo[1], r.Inviluppo[0], r.Inviluppo[1],
                                                      r.Inviluppo[0]};
    RipartisciInviluppoMaschi(L, an, inv, maschi);
    for (std::size_t k = 0; k < 4; ++k) {
        const auto& a = AttesiInvApT[2][k / 2][k % 2];
        EXPECT_NEAR(maschi[k].MMax, a.M, 1) << k;
        EXPECT_NEAR(maschi[k].MMin, -a.M, 1) << k;
        EXPECT_NEAR(maschi[k].V, a.V, 1e-6) << k;
    }
    // Sizes that do not agree, or a pier of no length: nothing changes.
    auto invariati = maschi;
    RipartisciInviluppoMaschi({100}, an, inv, invariati);
    RipartisciInviluppoMaschi({100, 0}, an, inv, invariati);
    RipartisciInviluppoMaschi({100, std::nan("")}, an, inv, invariati);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_DOUBLE_EQ(invariati[k].MMax, maschi[k].MMax);
    // A storey that is not in the pile: the analysis values.
    const auto fuori = InviluppiPilaAlleQuote(d, h, pila, 3, {950});
    ASSERT_EQ(fuori.Inviluppo.size(), 1u);
    EXPECT_DOUBLE_EQ(fuori.Inviluppo[0].MMax, 0.0);
}

// The check of each storey's wall with openings, current rules, class B:
// the piers' design moments and their shear before ε are the script's.
TEST(PareteInviluppiAperture, MaschiPianoPerPianoAMano)
{
    TParetiInvApT f(vantor::TNormativa::DM2018);
    for (int piano = 1; piano <= 3; ++piano) {
        SCOPED_TRACE(piano);
        auto p = f.Parete(piano);
        TRisultatoPareteAperture ris;
        VerificaPareteCAAperture(f.c, *p, f.Muro(piano), f.d, piano, corlin::TV_SLV, nullptr, &ris);
        ASSERT_EQ(ris.Maschi.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            const auto& a = AttesiInvApT[piano - 1][k / 2][k % 2];
            const auto& s = ris.Maschi[k];
            EXPECT_NEAR(s.MEd, a.M, 1) << k;
            ASSERT_GE(s.Eps, 1.0) << k;
            EXPECT_NEAR(s.VEd / s.Eps, a.V, 1e-3) << k;
        }
    }
    // A wall the generation left without its pile: its piers' own forces
    // (storey 2, pier 2 at its base: 0.60 x 24e6).
    auto p = f.Parete(2);
    p->PiaEstrInf = p->PiaEstrSup = 0;
    TRisultatoPareteAperture ris;
    VerificaPareteCAAperture(f.c, *p, f.Muro(2), f.d, 2, corlin::TV_SLV, nullptr, &ris);
    ASSERT_EQ(ris.Maschi.size(), 4u);
    EXPECT_NEAR(ris.Maschi[2].MEd, 14.4e6, 1);
}

// The same wall cast in formwork blocks (module 450, cores 150, width
// 300, course 250; its piers on the cores): the piers' moments raised by
// the script's increments and their shear before ε the script's, ε
// (q + 1)/2 = 2 for a block wall.
TEST(PareteInviluppiAperture, MaschiCasseroAMano)
{
    TParetiInvApT f(vantor::TNormativa::DM2018);
    vantor2::TTipoMuraturaArmata t;
    t.Nome = "Blocco cassero 30";
    t.Tipo = vantor2::TTipoMuraturaArmata::TipoBloccoCassero;
    auto& b = t.Cassero;
    b.Versione = vantor2::TBloccoCassero::VersioneCorrente;
    b.L = 450;
    b.T = 300;
    b.I = 50;
    b.S = 250;
    b.IsoLung = 150;
    b.a = 60;
    b.b = 80;
    b.Barre = 2;
    b.FiVertMin = 12;
    b.FiVertMax = 16;
    b.FiOrizMin = 8;
    b.FiOrizMax = 10;
    const int tipo = f.m.TipiMuraturaArmata.Aggiungi(t);
    for (int piano : {2, 3}) {
        SCOPED_TRACE(piano);
        auto w = f.Muro(piano);
        w.TipoMuraturaArmata = static_cast<decltype(w.TipoMuraturaArmata)>(tipo);
        ASSERT_TRUE(PareteCassero(f.m, w));
        auto p = f.Parete(piano);
        TRisultatoPareteAperture ris, senza;
        VerificaPareteCAAperture(f.c, *p, w, f.d, piano, corlin::TV_SLV, nullptr, &ris);
        // The same storey without its pile: the analysis forces.
        p->PiaEstrInf = p->PiaEstrSup = 0;
        VerificaPareteCAAperture(f.c, *p, w, f.d, piano, corlin::TV_SLV, nullptr, &senza);
        ASSERT_EQ(ris.Maschi.size(), 4u);
        ASSERT_EQ(senza.Maschi.size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            const auto& a = AttesiInvApT[piano - 1][k / 2][k % 2];
            const auto& s = ris.Maschi[k];
            // The block pier's moment is carried to its cores' centroid
            // (N e, the same with and without the envelope): the increment
            // is the script's.
            const double analisi = (k < 2 ? 0.10 : 0.60) * MomentoInvApT(PianoInvApT * (piano - 1) + (k % 2 ? 210 : 0));
            EXPECT_NEAR(s.MEd - senza.Maschi[k].MEd, a.M - analisi, 1) << k;
            EXPECT_DOUBLE_EQ(s.Eps, 2.0) << k;
            EXPECT_NEAR(s.VEd, 2.0 * a.V, 1e-2) << k;
        }
    }
}

// The 2008 rules in class B: the moment envelope always, the shear
// envelope only in a dual system; ε = (q + 1)/2 = 2 for a wall that is not
// ductile. Storey 3: VEd of the piers' ends 2 x the script's V with the
// flag, 2 x the analysis shear without.
TEST(PareteInviluppiAperture, SistemaDualeTaglioAMano)
{
    struct TCaso {
        bool doppi;
        double V[4];
    } casi[] = {{true, {21250.0, 16875.0, 63750.0, 50625.0}}, {false, {15000.0, 15000.0, 45000.0, 45000.0}}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.doppi);
        TParetiInvApT f(vantor::TNormativa::DM2008);
        f.d.Normativa = vantor::TNormativa::DM2008;
        f.d.Duttile = false;
        f.c.DatiSismici.SistemiDoppi = k.doppi;
        auto p = f.Parete(3);
        TRisultatoPareteAperture ris;
        VerificaPareteCAAperture(f.c, *p, f.Muro(3), f.d, 3, corlin::TV_SLV, nullptr, &ris);
        ASSERT_EQ(ris.Maschi.size(), 4u);
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_DOUBLE_EQ(ris.Maschi[j].Eps, 2.0) << j;
            EXPECT_NEAR(ris.Maschi[j].VEd, k.V[j], 1e-2) << j;
            EXPECT_NEAR(ris.Maschi[j].MEd, AttesiInvApT[2][j / 2][j % 2].M, 1) << j;
        }
    }
}

// The flag from the record of the global checks: a mixed frame-wall
// structure is a dual system; any other type, a missing, damaged or older
// record, or a type not estimated, is not.
TEST(PareteInviluppiAperture, SistemaDualeDaiControlli)
{
    const cartella_prova::TCartellaProva cartella;
    const auto dir = cartella.Percorso();
    struct TCaso {
        const char* nome;
        int32_t versione;
        uint8_t tipo;
        bool atteso;
    } casi[] = {{"mista", VersioneCtrlStru, 3, true},     {"telaio", VersioneCtrlStru, 4, false},
                {"pareti", VersioneCtrlStru, 2, false},   {"non stimata", VersioneCtrlStru, 255, false},
                {"vecchia", VersioneCtrlStru - 1, 3, false}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        const auto file = dir / (std::string(k.nome) + ".CtrlStru");
        TdatiStruCA r;
        r.Versione = k.versione;
        r.StruCA.Tipo = k.tipo;
        r.Salva(file);
        EXPECT_EQ(SistemaDualeControlliStruttura(file), k.atteso);
    }
    EXPECT_FALSE(SistemaDualeControlliStruttura(dir / "assente.CtrlStru"));
    const auto rotto = dir / "rotto.CtrlStru";
    {
        std::ofstream o(rotto, std::ios::binary);
        o << "\x03\x00\x00\x00\xff\xff";
    }
    EXPECT_FALSE(SistemaDualeControlliStruttura(rotto));
    std::filesystem::remove_all(dir);
}

namespace {

// Solver walls 10 p + 1 and 10 p + 2 are the two model walls of storey p;
// their summed forces are the script's cantilever. A single wall's forces
// (never asked for a wall of two) would be 0.
class TSollGruppoInvApT : public ISollecitazioniMaschi {
public:
    std::vector<std::vector<int>> Chiesti;
    void Sollecitazioni(int, corlin::TTipoVerifica, bool, bool, TMatriceSollMaschio& m) override
    {
        m = {RigheInvApT(0, 0, 0), RigheInvApT(0, 0, 0)};
    }
    TSollCondizioneMaschio SollecitazioniCondizione(int, int, corlin::TTipoVerifica) override { return {}; }
    void SollecitazioniGruppo(const std::vector<int>& maschi, corlin::TTipoVerifica, bool,
                              TMatriceSollMaschio& m) override
    {
        Chiesti.push_back(maschi);
        const double z0 = PianoInvApT * (maschi.front() / 10 - 1);
        const double V = TaglioInvApT(z0);
        m = {RigheInvApT(MomentoInvApT(z0), V, 150000), RigheInvApT(MomentoInvApT(z0 + PianoInvApT), V, 150000)};
    }
};

} // namespace

// A regular wall of two model walls in a line (0-200-400 cm) on every
// storey: its storey-2 rows raised to the pile of the summed walls of each
// storey on the same lines: base (z 300, within hcr) ±42e6, top (z 600)
// ±21e6, the shear 50000 (the envelope's 42500 at 600 is below it). A
// storey whose lines hold no wall leaves the rows as they are.
TEST(PareteInviluppiAperture, GruppoDiPareteRegolare)
{
    nubrel::TInputMovra m;
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(200, 0);
    m.AggiungiFiloFisso(400, 0);
    for (int p = 1; p <= 3; ++p)
        m.ImpostaPiano(p, "Piano " + std::to_string(p), static_cast<float>(PianoInvApT));
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& g) {
        g.Sito.ZonaSismica = 1;
        g.Codici.Normativa = vantor::TNormativa::DM2018;
        g.Codici.ClasseDuttilita = 2;
    });
    int a[4] = {}, b[4] = {};
    for (int p = 1; p <= 3; ++p) {
        a[p] = m.InserisciMuro(1, 2, p, 30, 0, 1);
        b[p] = m.InserisciMuro(2, 3, p, 30, 0, 1);
        m.Muri.setIndiceSef(a[p], p, 10 * p + 1);
        m.Muri.setIndiceSef(b[p], p, 10 * p + 2);
    }
    auto p = std::make_unique<checkdata::TParete>();
    p->Mater = checkdata::MatCA;
    p->Piano = 2;
    p->Luce = 400;
    p->PiaEstrInf = 1;
    p->PiaEstrSup = 3;
    for (int k = 1; k <= 3; ++k)
        p->VetHpia.Set<int16_t>(2 * static_cast<std::size_t>(k), static_cast<int16_t>(PianoInvApT));
    p->Elem.SettaLen(2);
    p->Elem.Id[1] = {m.Muri.getIdGlobale(2, a[2]), 2, a[2]};
    p->Elem.Id[2] = {m.Muri.getIdGlobale(2, b[2]), 2, b[2]};
    TSollGruppoInvApT soll;
    TMatriceSollMaschio ms;
    soll.SollecitazioniGruppo({21, 22}, corlin::TV_SLV, false, ms);
    soll.Chiesti.clear();
    ASSERT_TRUE(InviluppiAltezzaPareteCA(m, soll, *p, ms));
    ASSERT_EQ(soll.Chiesti.size(), 2u);
    EXPECT_EQ(soll.Chiesti[0], (std::vector<int>{11, 12}));
    EXPECT_EQ(soll.Chiesti[1], (std::vector<int>{31, 32}));
    const double M[2] = {42e6, 21e6}, V[2] = {50000, 50000};
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_NEAR(ms[k][1][5], -M[k], 1) << k;
        EXPECT_NEAR(ms[k][2][5], M[k], 1) << k;
        EXPECT_NEAR(ms[k][2][1], V[k], 1e-6) << k;
    }
    // Storey 3 without its second wall: the pile is not described.
    m.Muri.setIndiceSef(b[3], 3, 0);
    TMatriceSollMaschio mn;
    soll.SollecitazioniGruppo({21, 22}, corlin::TV_SLV, false, mn);
    ASSERT_TRUE(InviluppiAltezzaPareteCA(m, soll, *p, mn));
    EXPECT_NEAR(mn[1][2][5], 9e6, 1);
}

// The result window of a regular wall's piece: the damage-state sections
// its ultimate entry keeps (at 668 and 756) shown as an "Sld" group when
// that check ran, with the piece's damage-state codes; a piece without
// that check shows none.
TEST(PareteInviluppiAperture, FinestraSezioniSldRegolare)
{
    struct TCaso {
        const char* nome;
        bool eseguita;
        uint8_t codFless;
        bool gruppo;
        int8_t esito;
    } casi[] = {{"passed", true, 0, true, 0}, {"failed", true, 62, true, 1}, {"not run", false, 0, false, -1}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        auto p = std::make_unique<checkdata::TParete>();
        p->Mater = checkdata::MatCA;
        p->NewVer = false;
        p->EsitoVerifica = checkdata::EV_OK;
        p->NumPezzi = 1;
        p->Luci_M2.Set<float>(0, 300.0f);
        p->Re_Slu.Set<uint8_t>(0, 1);
        const std::size_t o = checkdata::TPareteReg::OffSez(1);
        namespace Z = PezzoPareteCA;
        p->Re_Slu.Set<uint8_t>(o + Z::Esito, 1);
        auto sezione = [&](std::size_t s, float z, float med, float mrd) {
            p->Re_Slu.Set<float>(o + s + Z::Z, z);
            p->Re_Slu.Set<float>(o + s + Z::MEd, med);
            p->Re_Slu.Set<float>(o + s + Z::MRd, mrd);
            p->Re_Slu.Set<float>(o + s + Z::CoeffFless, mrd / med);
            p->Re_Slu.Set<float>(o + s + Z::CoeffTaglio, 3.0f);
            p->Re_Slu.Set<float>(o + s + Z::CoeffFuoriPiano, 5.0f);
        };
        sezione(Z::Sezione0, 0, 2.0e6f, 4.0e6f);
        sezione(Z::Sezione1, 300, 1.0e6f, 4.0e6f);
        if (k.eseguita) {
            p->Re_Slu.Set<uint8_t>(o + Z::Effettuate + ElemPareteCA::EffSld, 1);
            const float mrd = k.codFless ? 0.8e6f : 4.0e6f;
            sezione(Z::SezioneSld0, 0, 1.2e6f, mrd);
            sezione(Z::SezioneSld1, 300, 0.6e6f, mrd);
        }
        p->Re_Slu.Set<uint8_t>(o + PezzoMaschioAperture::CodSldRegolare, k.codFless);
        TNormaRisultati n;
        const auto r = RisultatiPareteRegolareCA(*p, n, 0, nullptr, nullptr);
        const int g = r.Cerca(-1, "Sld");
        ASSERT_EQ(g >= 0, k.gruppo);
        if (!k.gruppo)
            continue;
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(g)].Esito, k.esito);
        const int base = r.Cerca(g, "Sezione inferiore");
        ASSERT_GE(base, 0);
        const int msd = r.Percorso("Sld/Sezione inferiore/Flessione Composta/Direzione piano medio/Msd [daNm]");
        ASSERT_GE(msd, 0);
        EXPECT_EQ(r.Righe[static_cast<std::size_t>(msd)].Valore, "12000.00");
        EXPECT_GE(r.Cerca(g, "Sezione superiore"), 0);
    }
}

// The three storeys as the panels of one wall of the newer kind (one piece
// per storey, each model wall with its door): every panel checked on its
// own storey, its piers' design moments and shear before ε the script's
// (pareti_inviluppi_aperture.py, as each storey wall alone); the records of
// every panel kept one after another, each pier section and lintel end
// marked with its panel, byte for byte those of the storey wall checked
// alone (its critical height from the storey's base, the concrete of its
// model wall) but for the mark.
TEST(PareteInviluppiAperture, PannelliDiUnaParete)
{
    TParetiInvApT f(vantor::TNormativa::DM2018);
    for (int piano = 1; piano <= 3; ++piano) {
        auto& w = f.m.Muri.MutElem(piano, f.num[piano]);
        w.Altezza = static_cast<float>(PianoInvApT);
        w.NumFori = 1;
        w.Fori[1] = {100, 0, 100, 210};
    }
    auto p = f.Parete(1);
    p->Elem.SettaLen(3);
    for (int piano = 1; piano <= 3; ++piano)
        p->Elem.Id[static_cast<std::size_t>(piano)] = {f.m.Muri.getIdGlobale(piano, f.num[piano]),
                                                        static_cast<uint8_t>(piano), f.num[piano]};
    ASSERT_TRUE(PannelliConAperture(f.m, *p));
    TRisultatoPareteAperture ris;
    std::vector<std::string> msg;
    VerificaPareteCAAperture(f.c, *p, f.Muro(1), f.d, 1, corlin::TV_SLV, &msg, &ris);
    ASSERT_EQ(ris.Pannelli.size(), 3u);
    const auto& dop = p->New_Slu.DatiVer.DOP;
    // Per panel: two piers, two sections each, and the lintel over the
    // door with its two ends.
    ASSERT_EQ(dop.size(), 18u);
    EXPECT_EQ(p->NumPezzi, 9);
    // The piers' lengths and places in the order of the records, panel
    // after panel: [0, 100] and [200, 400] in each.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(p->Luci_M2.Get<float>(4 * i), i % 2 == 0 ? 100.0f : 200.0f) << i;
        EXPECT_FLOAT_EQ(p->Posizioni_M2.Get<float>(4 * i), i % 2 == 0 ? 0.0f : 200.0f) << i;
    }
    EXPECT_EQ(p->NumFori_M2, 3);
    bool tutti = true;
    // The panels above the first stand on the wall's base: their shear
    // amplification takes the first panel's MRd/MEd, as storeys of a pile
    // take their base's.
    double rapportoBase = 0;
    for (int piano = 1; piano <= 3; ++piano) {
        SCOPED_TRACE(piano);
        const auto& r = ris.Pannelli[static_cast<std::size_t>(piano - 1)];
        ASSERT_EQ(r.Maschi.size(), 4u);
        ASSERT_EQ(r.Travi.size(), 2u);
        for (std::size_t k = 0; k < 4; ++k) {
            const auto& a = AttesiInvApT[piano - 1][k / 2][k % 2];
            EXPECT_NEAR(r.Maschi[k].MEd, a.M, 1) << k;
            ASSERT_GE(r.Maschi[k].Eps, 1.0) << k;
            EXPECT_NEAR(r.Maschi[k].VEd / r.Maschi[k].Eps, a.V, 1e-3) << k;
        }
        // The storey wall alone.
        auto q = f.Parete(piano);
        TDatiPareteCA dq = f.d;
        dq.Altezza_Critica = f.d.Altezza_Critica - PianoInvApT * (piano - 1);
        dq.RapportoMomentiBase = rapportoBase;
        // With the concrete of the storey's model wall, as each panel.
        const auto& cls = f.m.EditorMateriali.Cls(f.Muro(piano).NumMateriale);
        dq.fck = cls.fck;
        dq.fcd = cls.fcd;
        if (cls.epsC2 > 0 && cls.epsCu > cls.epsC2) {
            dq.EpsC2 = cls.epsC2 / 1000.0;
            dq.EpsCu = cls.epsCu / 1000.0;
        }
        TRisultatoPareteAperture solo;
        const bool ok = VerificaPareteCAAperture(f.c, *q, f.Muro(piano), dq, piano, corlin::TV_SLV, nullptr, &solo);
        tutti = tutti && ok;
        if (piano == 1) {
            rapportoBase = RapportoMomentiBaseRecordParete(*q);
            EXPECT_GT(rapportoBase, 0);
        }
        // The slender wall's ε of NTC 2018 (7.4.13) on the first panel's
        // 1.21176 (pareti_taglio_base_pila.py): 1.73622 for every pier of
        // the panels above; the second panel's first pier took 1.5759 on
        // its own 1.04862 before.
        if (piano == 1)
            EXPECT_NEAR(rapportoBase, 1.21176, 1e-5);
        else
            for (std::size_t k = 0; k < 4; ++k)
                EXPECT_NEAR(r.Maschi[k].Eps, 1.73622, 1e-5) << k;
        if (piano == 2) {
            EXPECT_NEAR(r.Maschi[0].MRd / r.Maschi[0].MEd, 1.04862, 1e-5);
            auto proprio = f.Parete(piano);
            TDatiPareteCA dp = dq;
            dp.RapportoMomentiBase = 0;
            TRisultatoPareteAperture rp;
            VerificaPareteCAAperture(f.c, *proprio, f.Muro(piano), dp, piano, corlin::TV_SLV, nullptr, &rp);
            ASSERT_EQ(rp.Maschi.size(), 4u);
            EXPECT_NEAR(rp.Maschi[0].Eps, 1.5759, 1e-4);
        }
        const auto& ds = q->New_Slu.DatiVer.DOP;
        ASSERT_EQ(ds.size(), 6u);
        for (std::size_t k = 0; k < 6; ++k) {
            auto e = dop[6 * static_cast<std::size_t>(piano - 1) + k];
            const std::size_t marca = k < 4 ? PezzoMaschioAperture::Base + PezzoMaschioAperture::Pannello
                                            : PezzoTraveAperture::Pannello;
            EXPECT_EQ(e.data()[marca], piano - 1) << k;
            EXPECT_EQ(ds[k].data()[marca], 0) << k;
            e.data()[marca] = 0;
            EXPECT_EQ(std::memcmp(e.data(), ds[k].data(), checkdata::TDatiOut_Elem::Dimensione), 0) << k;
        }
        EXPECT_EQ(r.Esito, solo.Esito);
    }
    EXPECT_EQ(ris.Esito, tutti);
    EXPECT_EQ(p->New_Slu.DatiVer.EsitoGen, tutti);
    // The records as the wall's file keeps them: read back whole, marks
    // included.
    vantor::TFlussoMemoria s;
    p->New_Slu.FileWrite(s);
    s.Posiziona(0);
    checkdata::TPareteNew letto;
    letto.FileRead(s);
    ASSERT_EQ(letto.DatiVer.DOP.size(), dop.size());
    for (std::size_t k = 0; k < dop.size(); ++k)
        EXPECT_EQ(std::memcmp(letto.DatiVer.DOP[k].data(), dop[k].data(), checkdata::TDatiOut_Elem::Dimensione), 0)
            << k;
    EXPECT_EQ(letto.DatiVer.EsitoGen, p->New_Slu.DatiVer.EsitoGen);
    EXPECT_EQ(p->EsitoVerifica == checkdata::EV_OK, tutti);
    // The messages name each panel's storey.
    for (const auto& m : msg)
        EXPECT_EQ(m.rfind("Parete ", 0), 0u) << m;
    // The result window's tabs count piers and lintels panel by panel, as
    // the report and the sheet do; a pier keeps its length from its place
    // in the whole wall.
    std::vector<std::string> schede;
    const auto rr = RisultatiPareteRegolareCA(*p, TNormaRisultati{}, 4, &schede, nullptr);
    EXPECT_EQ(schede, (std::vector<std::string>{"P1 Maschio 1", "P1 Maschio 2", "P1 Trave 1", "P2 Maschio 1",
                                                "P2 Maschio 2", "P2 Trave 1", "P3 Maschio 1", "P3 Maschio 2",
                                                "P3 Trave 1"}));
    const int lung = rr.Percorso("Dati/Lunghezza [cm]");
    ASSERT_GE(lung, 0);
    EXPECT_EQ(rr.Righe[static_cast<std::size_t>(lung)].Valore, "200");
}

// A panel the solver does not know is refused with its code beside the
// others' records, and fails the wall; never left out.
TEST(PareteInviluppiAperture, PannelloSenzaModello)
{
    TParetiInvApT f(vantor::TNormativa::DM2018);
    for (int piano = 1; piano <= 2; ++piano) {
        auto& w = f.m.Muri.MutElem(piano, f.num[piano]);
        w.Altezza = static_cast<float>(PianoInvApT);
        w.NumFori = 1;
        w.Fori[1] = {100, 0, 100, 210};
    }
    f.m.Muri.setIndiceSef(f.num[2], 2, 0);
    auto p = f.Parete(1);
    p->Elem.SettaLen(2);
    for (int piano = 1; piano <= 2; ++piano)
        p->Elem.Id[static_cast<std::size_t>(piano)] = {f.m.Muri.getIdGlobale(piano, f.num[piano]),
                                                        static_cast<uint8_t>(piano), f.num[piano]};
    std::vector<std::string> msg;
    TRisultatoPareteAperture ris;
    EXPECT_FALSE(VerificaPareteCAAperture(f.c, *p, f.Muro(1), f.d, 1, corlin::TV_SLV, &msg, &ris));
    const auto& dop = p->New_Slu.DatiVer.DOP;
    ASSERT_EQ(dop.size(), 7u);
    EXPECT_EQ(dop[6].data()[checkdata::TDatiOut_Elem::ByteRisProgEtVer + PezzoPareteCA::CodDati],
              CodPareteCASenzaModello);
    EXPECT_EQ(dop[6].data()[checkdata::TDatiOut_Elem::EsitoV], 0);
    EXPECT_FALSE(p->New_Slu.DatiVer.EsitoGen);
    EXPECT_EQ(p->EsitoVerifica, checkdata::EV_KO);
    bool nominato = false;
    for (const auto& m : msg)
        nominato = nominato || m.find("p.2") != std::string::npos;
    EXPECT_TRUE(nominato);
}

// The wall check's driver: a wall of two panels whose door is in the upper
// one only is checked by piers and lintels panel by panel (not as a plain
// wall on its lowest panel): the lower panel one pier of the wall's length
// (two sections), the upper two piers and the lintel over its door, marked
// with panel 2.
TEST(PareteInviluppiAperture, DriverAperturaNelPannelloSuperiore)
{
    TParetiInvApT f(vantor::TNormativa::DM2018);
    for (int piano = 1; piano <= 2; ++piano)
        f.m.Muri.MutElem(piano, f.num[piano]).Altezza = static_cast<float>(PianoInvApT);
    auto& w = f.m.Muri.MutElem(2, f.num[2]);
    w.NumFori = 1;
    w.Fori[1] = {100, 0, 100, 210};
    auto p = f.Parete(1);
    p->Elem.SettaLen(2);
    for (int piano = 1; piano <= 2; ++piano)
        p->Elem.Id[static_cast<std::size_t>(piano)] = {f.m.Muri.getIdGlobale(piano, f.num[piano]),
                                                        static_cast<uint8_t>(piano), f.num[piano]};
    ASSERT_TRUE(PannelliConAperture(f.m, *p));
    std::vector<std::string> msg;
    VerificaPareteCA(f.c, *p, corlin::TV_SLV, &msg);
    const auto& dop = p->New_Slu.DatiVer.DOP;
    ASSERT_EQ(dop.size(), 8u);
    namespace M = PezzoMaschioAperture;
    namespace T = PezzoTraveAperture;
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(dop[k].data()[M::Base + M::Marca], M::MarcaMaschio) << k;
        EXPECT_EQ(dop[k].data()[M::Base + M::Pannello], k < 2 ? 0 : 1) << k;
    }
    for (std::size_t k = 6; k < 8; ++k) {
        EXPECT_EQ(dop[k].data()[T::Tipo], T::MarcaTrave) << k;
        EXPECT_EQ(dop[k].data()[T::Pannello], 1) << k;
    }
    // The lower panel's pier is the whole wall, free over its storey.
    float z = 0;
    std::memcpy(&z, dop[1].data() + PezzoPareteCA::Z, sizeof z);
    EXPECT_FLOAT_EQ(z, 300);
    // A wall of one panel keeps its own road.
    auto uno = f.Parete(1);
    EXPECT_FALSE(PannelliConAperture(f.m, *uno));
}

// The bounds of uniform bars over a wall's panels, bottom first
// (pareti_uniformi_pannelli.py): with uniform diameters a panel's least
// diameter is the largest of the panels above it of its own thickness
// (its own, when larger, stays); with uniform spacings every panel the closest
// rows; panels without bars or cast in blocks neither give nor take.
TEST(PareteInviluppiAperture, VincoliUniformiDeiPannelli)
{
    using P = TVerticaliPannelloApert;
    struct TCaso {
        const char* nome;
        std::vector<P> pannelli;
        bool diametri, interassi;
        std::vector<uint8_t> fiMin;
        double passoMax;
    } casi[] = {
        {"upper thicker bars raise the lower",
         {{12, 20, 30}, {16, 25, 30}, {14, 18, 30}}, true, false, {16, 14, 0}, 0},
        {"only panels of the same thickness",
         {{12, 20, 30}, {16, 25, 25}, {14, 18, 30}}, true, false, {14, 0, 0}, 0},
        {"a larger own diameter kept", {{20, 20, 30}, {16, 25, 30}}, true, false, {16, 0}, 0},
        {"closest rows for all", {{12, 20, 30}, {16, 25, 25}, {14, 18, 30}}, false, true, {0, 0, 0}, 18},
        {"both", {{12, 20, 30}, {16, 25, 30}, {14, 18, 30}}, true, true, {16, 14, 0}, 18},
        {"blocks and empty panels left out",
         {{12, 20, 30}, {20, 10, 30, true}, {0, 0, 30}, {14, 22, 30}}, true, true, {14, 0, 0, 0}, 20},
        {"flags off", {{12, 20, 30}, {16, 25, 30}}, false, false, {0, 0}, 0},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        const auto u = VincoliUniformiPannelliApert(k.pannelli, k.diametri, k.interassi);
        EXPECT_EQ(u.FiMin, k.fiMin);
        EXPECT_DOUBLE_EQ(u.PassoMax, k.passoMax);
    }
}

// A pier's vertical range under those bounds: the least diameter raised
// to the bound within the range and the norm's largest, the largest
// spacing lowered but never below the least.
TEST(PareteInviluppiAperture, LimitiUniformiDelMaschio)
{
    struct TCaso {
        uint8_t fiMin;
        double passoMax;
        uint8_t fiNorma;
        uint8_t attMin, attMax;
        double attPasso;
    } casi[] = {
        {0, 0, 30, 10, 26, 30},  {16, 0, 30, 16, 26, 30}, {28, 0, 30, 26, 26, 30},
        {28, 0, 20, 20, 26, 30}, {0, 18, 30, 10, 26, 18}, {0, 8, 30, 10, 26, 12},
        {8, 40, 30, 10, 26, 30},
    };
    for (const auto& k : casi) {
        TDatiPareteCA d;
        d.PassoVertMin = 12;
        LimitiUniformiAperture(k.fiMin, k.passoMax, k.fiNorma, d);
        EXPECT_EQ(d.FiVertMin, k.attMin) << int(k.fiMin) << " " << k.passoMax;
        EXPECT_EQ(d.FiVertMax, k.attMax) << int(k.fiMin) << " " << k.passoMax;
        EXPECT_DOUBLE_EQ(d.PassoVertMax, k.attPasso) << int(k.fiMin) << " " << k.passoMax;
    }
}

namespace {
// The three storeys as the panels of one wall, each with its door, checked
// with the preferences given.
TRisultatoPareteAperture PannelliUniformiInvApT(bool diametri, bool interassi, checkdata::TParete* out = nullptr)
{
    TParetiInvApT f(vantor::TNormativa::DM2018);
    for (int piano = 1; piano <= 3; ++piano) {
        auto& w = f.m.Muri.MutElem(piano, f.num[piano]);
        w.Altezza = static_cast<float>(PianoInvApT);
        w.NumFori = 1;
        w.Fori[1] = {100, 0, 100, 210};
    }
    // The top storey's door wider: its left pier 60 cm.
    f.m.Muri.MutElem(3, f.num[3]).Fori[1] = {60, 0, 140, 210};
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    pref->Slu.PareteCA.UniformaDiametri = diametri;
    pref->Slu.PareteCA.UniformaInterassi = interassi;
    // The uniform layout over each pier, whose figures the script holds (a
    // critical-zone pier is otherwise laid in confined ends and a web).
    pref->Slu.PareteCA.Disp_Arm_Unif = true;
    f.c.Preferenze = pref.get();
    auto p = f.Parete(1);
    p->Elem.SettaLen(3);
    for (int piano = 1; piano <= 3; ++piano)
        p->Elem.Id[static_cast<std::size_t>(piano)] = {f.m.Muri.getIdGlobale(piano, f.num[piano]),
                                                        static_cast<uint8_t>(piano), f.num[piano]};
    TRisultatoPareteAperture ris;
    VerificaPareteCAAperture(f.c, *p, f.Muro(1), f.d, 1, corlin::TV_SLV, nullptr, &ris);
    if (out)
        *out = *p;
    return ris;
}
} // namespace

// Uniform diameters over the panels of one wall (pareti_uniformi_pannelli.py,
// NTC 2018 §7.4.6.2.4): the lower panels' piers raised to the largest
// diameter of the panels above (storey 1 Ø14 and Ø24 to Ø26, storey 2 Ø14
// to Ø16), each laid again in the fewest rows that hold its area within
// 30 cm; the top panel and the piers already thicker keep their own. The
// records and the panel's checks follow the bars laid. Every pier's rows
// inside the provisional Ø8 horizontal bars: (L - 2 (3 + 0.8 + Ø/2)) / (n -
// 1). With uniform spacings no pier's rows are farther apart than the
// wall's closest (storey 1's 10.111111 cm of its own design).
TEST(PareteInviluppiAperture, PannelliConDiametriUniformi)
{
    const auto libero = PannelliUniformiInvApT(false, false);
    checkdata::TParete p;
    const auto r = PannelliUniformiInvApT(true, false, &p);
    ASSERT_EQ(libero.Pannelli.size(), 3u);
    ASSERT_EQ(r.Pannelli.size(), 3u);
    struct TAtteso {
        uint8_t fi;
        int righe;
        double passo, area;
    };
    const TAtteso propri[3][2] = {{{14, 10, 10.111111, 30.787608}, {24, 8, 27.142857, 72.382295}},
                                  {{14, 5, 22.75, 15.393804}, {26, 8, 27.114286, 84.948665}},
                                  {{10, 3, 25.7, 4.712389}, {16, 8, 27.257143, 32.169909}}};
    const TAtteso uniformi[3][2] = {{{26, 5, 22.45, 53.092916}, {26, 8, 27.114286, 84.948665}},
                                    {{16, 5, 22.7, 20.106193}, {26, 8, 27.114286, 84.948665}},
                                    {{10, 3, 25.7, 4.712389}, {16, 8, 27.257143, 32.169909}}};
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t s = 0; s < 4; ++s) {
            SCOPED_TRACE(std::to_string(k) + " " + std::to_string(s));
            const auto& a = propri[k][s / 2];
            const auto& m0 = libero.Pannelli[k].Maschi[s];
            EXPECT_EQ(m0.FiVerticali, a.fi);
            EXPECT_EQ(m0.RigheVerticali, a.righe);
            EXPECT_NEAR(m0.PassoVerticali, a.passo, 1e-4);
            EXPECT_NEAR(m0.AreaVerticali, a.area, 1e-4);
            const auto& b = uniformi[k][s / 2];
            const auto& m = r.Pannelli[k].Maschi[s];
            EXPECT_EQ(m.FiVerticali, b.fi);
            EXPECT_EQ(m.RigheVerticali, b.righe);
            EXPECT_NEAR(m.PassoVerticali, b.passo, 1e-4);
            EXPECT_NEAR(m.AreaVerticali, b.area, 1e-4);
            EXPECT_EQ(m.CodFlessione, 0);
            EXPECT_GE(m.CoeffFlessione, m0.CoeffFlessione - 1e-9);
            // The record of the pier section holds the bars laid.
            const auto& e = p.New_Slu.DatiVer.DOP[6 * k + s];
            EXPECT_EQ(e.data()[PezzoPareteCA::Fi], b.fi);
            EXPECT_EQ(e.data()[PezzoPareteCA::Righe], b.righe);
            float passo = 0;
            std::memcpy(&passo, e.data() + PezzoPareteCA::Passo, sizeof passo);
            EXPECT_NEAR(passo, b.passo, 1e-3);
            EXPECT_EQ(e.data()[PezzoMaschioAperture::Base + PezzoMaschioAperture::Pannello], k);
        }
    // The wall's vertical bars on its record: the heaviest panel's.
    EXPECT_EQ(p.Arm_Vert.DiametroProgetto, 26);

    // Uniform spacings: every pier's rows within the closest of the free
    // design; the rows fitted to a pier may come closer, never farther.
    const auto q = PannelliUniformiInvApT(false, true);
    for (std::size_t k = 0; k < 3; ++k)
        for (const auto& m : q.Pannelli[k].Maschi) {
            EXPECT_LE(m.PassoVerticali, 10.111111 + 1e-4) << k;
            EXPECT_GT(m.PassoVerticali, 0) << k;
        }
}

namespace {
// The same three storeys as separate storey records of one pile, each
// checked as the run checks a storey (its own record, model wall, height
// and critical zone from its base), then the pile's uniform rounds over
// the records, each storey outside its bounds checked again within them.
std::vector<std::unique_ptr<checkdata::TParete>> PilaUniformeInvApT(bool diametri, bool interassi)
{
    TParetiInvApT f(vantor::TNormativa::DM2018);
    for (int piano = 1; piano <= 3; ++piano) {
        auto& w = f.m.Muri.MutElem(piano, f.num[piano]);
        w.Altezza = static_cast<float>(PianoInvApT);
        w.NumFori = 1;
        w.Fori[1] = {100, 0, 100, 210};
    }
    f.m.Muri.MutElem(3, f.num[3]).Fori[1] = {60, 0, 140, 210};
    // The panels' preferences: the uniform layout over each pier, whose
    // figures the script holds.
    auto pref = std::make_unique<checkdata::TPreferenzeVerifiche>();
    pref->Slu.PareteCA.UniformaDiametri = diametri;
    pref->Slu.PareteCA.UniformaInterassi = interassi;
    pref->Slu.PareteCA.Disp_Arm_Unif = true;
    f.c.Preferenze = pref.get();
    std::vector<std::unique_ptr<checkdata::TParete>> piani;
    // As the pile's driver: a storey above the base takes the base's
    // MRd/MEd for its shear, and is checked again when a round moved it.
    struct TUsato {
        uint8_t fi = 0;
        double passo = 0, rapporto = 0;
    };
    std::vector<TUsato> usati(3);
    auto verifica = [&](std::size_t k, uint8_t fi, double passo) {
        const int piano = static_cast<int>(k) + 1;
        const nubrel::TMur muro = f.m.Muri.getMuro(f.num[piano], piano);
        auto& p = *piani[k];
        p.New_Slu.Clear();
        p.New_Sld.Clear();
        TDatiPareteCA dk = f.d;
        dk.FiVertMinUniforme = fi;
        dk.PassoVertMaxUniforme = passo;
        dk.RapportoMomentiBase = k == 0 ? 0.0 : RapportoMomentiBaseRecordParete(*piani[0]);
        usati[k] = {fi, passo, dk.RapportoMomentiBase};
        const auto& cls = f.m.EditorMateriali.Cls(muro.NumMateriale);
        dk.fck = cls.fck;
        dk.fcd = cls.fcd;
        if (cls.epsC2 > 0 && cls.epsCu > cls.epsC2) {
            dk.EpsC2 = cls.epsC2 / 1000.0;
            dk.EpsCu = cls.epsCu / 1000.0;
        }
        dk.AltezzaInterpiano = muro.Altezza;
        dk.Altezza_Critica = f.d.Altezza_Critica - PianoInvApT * static_cast<double>(k);
        VerificaPareteCAAperture(f.c, p, muro, dk, piano, corlin::TV_SLV, nullptr, nullptr);
    };
    for (int piano = 1; piano <= 3; ++piano) {
        piani.push_back(f.Parete(piano));
        piani.back()->Ni = 1;
        piani.back()->Nf = 2;
        verifica(static_cast<std::size_t>(piano - 1), 0, 0);
    }
    std::vector<checkdata::TParete*> pila;
    for (auto& p : piani)
        pila.push_back(p.get());
    UniformaPileParetiApert(pila, {false, false, false}, diametri, interassi, verifica);
    for (std::size_t k = 1; k < piani.size(); ++k)
        if (usati[k].rapporto != RapportoMomentiBaseRecordParete(*piani[0]))
            verifica(k, usati[k].fi, usati[k].passo);
    return piani;
}

struct TRigaPilaInvApT {
    uint8_t fi, righe;
    float passo;
};
TRigaPilaInvApT RigaPilaInvApT(const checkdata::TDatiOut_Elem& e)
{
    TRigaPilaInvApT r{e.data()[PezzoPareteCA::Fi], e.data()[PezzoPareteCA::Righe], 0};
    std::memcpy(&r.passo, e.data() + PezzoPareteCA::Passo, sizeof r.passo);
    return r;
}
} // namespace

// The pile as separate storey records gets the bars of the same pile as
// the panels of one record (pareti_uniformi_pile.py, NTC 2018 §7.4.6.2.4,
// §4.1.6.1.4): storey 1's piers Ø26 in 5 rows at 22.45 cm and 8 at
// 27.114286, storey 2's first pier Ø16 in 5 rows at 22.7, storey 3 its
// own; with uniform spacings every pier at most 10.111111 cm (storey 1's
// closest rows of its own design), the rows inside the provisional Ø8
// horizontal bars.
TEST(PareteInviluppiAperture, PianiSeparatiComeIPannelli)
{
    checkdata::TParete pannelli;
    PannelliUniformiInvApT(true, false, &pannelli);
    const auto pila = PilaUniformeInvApT(true, false);
    ASSERT_EQ(pila.size(), 3u);
    const TRigaPilaInvApT attese[3][2] = {{{26, 5, 22.45f}, {26, 8, 27.114286f}},
                                          {{16, 5, 22.7f}, {26, 8, 27.114286f}},
                                          {{10, 3, 25.7f}, {16, 8, 27.257143f}}};
    for (std::size_t k = 0; k < 3; ++k) {
        const auto& dop = pila[k]->New_Slu.DatiVer.DOP;
        ASSERT_EQ(dop.size(), 6u) << k;
        for (std::size_t s = 0; s < 4; ++s) {
            SCOPED_TRACE(std::to_string(k) + " " + std::to_string(s));
            const auto a = RigaPilaInvApT(dop[s]);
            const auto b = RigaPilaInvApT(pannelli.New_Slu.DatiVer.DOP[6 * k + s]);
            EXPECT_EQ(a.fi, attese[k][s / 2].fi);
            EXPECT_EQ(a.righe, attese[k][s / 2].righe);
            EXPECT_NEAR(a.passo, attese[k][s / 2].passo, 1e-4);
            EXPECT_EQ(a.fi, b.fi);
            EXPECT_EQ(a.righe, b.righe);
            EXPECT_EQ(a.passo, b.passo);
            // The whole pier record as the panel's, but for its panel mark.
            auto x = dop[s];
            x.data()[PezzoMaschioAperture::Base + PezzoMaschioAperture::Pannello] =
                static_cast<uint8_t>(k);
            EXPECT_EQ(std::memcmp(x.data(), pannelli.New_Slu.DatiVer.DOP[6 * k + s].data(), sizeof x), 0);
        }
        const auto st = StatoVerticaliRecordParete(*pila[k], false);
        EXPECT_EQ(st.Dati.Fi, attese[k][1].fi);
    }
    const auto passi = PilaUniformeInvApT(false, true);
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t s = 0; s < 4; ++s) {
            const auto a = RigaPilaInvApT(passi[k]->New_Slu.DatiVer.DOP[s]);
            EXPECT_LE(a.passo, 10.111111 + 1e-4) << k << " " << s;
            EXPECT_GT(a.passo, 0) << k << " " << s;
        }
}

// The base's MRd/MEd the storeys above a pile's base take (script
// pareti_taglio_base_pila.py): a base with openings the sum over its piers'
// base sections (their top sections and the lintels left out), one without
// its base section's; no design moment, or no result, none.
TEST(PareteInviluppiAperture, RapportoMomentiBaseDelRecord)
{
    namespace M = PezzoMaschioAperture;
    auto riga = [](checkdata::TParete& p, float MRd, float MEd, uint8_t marca) {
        auto& dop = p.New_Slu.DatiVer.DOP;
        dop.emplace_back();
        std::memset(dop.back().data(), 0, sizeof dop.back());
        std::memcpy(dop.back().data() + PezzoPareteCA::MRd, &MRd, sizeof MRd);
        std::memcpy(dop.back().data() + PezzoPareteCA::MEd, &MEd, sizeof MEd);
        dop.back().data()[M::Base + M::Marca] = marca;
    };
    checkdata::TParete fori;
    fori.New_Slu.Eseguita = true;
    riga(fori, 3.0e7f, 1.5e7f, M::MarcaMaschio); // first pier, base
    riga(fori, 9.0e7f, 1.0e6f, M::MarcaMaschio); // its top
    riga(fori, 1.2e7f, 0.6e7f, M::MarcaMaschio); // second pier, base
    riga(fori, 9.0e7f, 1.0e6f, M::MarcaMaschio);
    riga(fori, 5.0e7f, 1.0e5f, 0);               // a lintel
    EXPECT_NEAR(RapportoMomentiBaseRecordParete(fori), 2.0, 1e-6);
    checkdata::TParete piena;
    piena.New_Slu.Eseguita = true;
    riga(piena, 4.5e7f, 2.0e7f, 0);
    riga(piena, 9.0e7f, 1.0e6f, 0);
    EXPECT_NEAR(RapportoMomentiBaseRecordParete(piena), 2.25, 1e-6);
    checkdata::TParete senzaMomento;
    senzaMomento.New_Slu.Eseguita = true;
    riga(senzaMomento, 0, 0, 0);
    EXPECT_EQ(RapportoMomentiBaseRecordParete(senzaMomento), 0.0);
    piena.New_Slu.Eseguita = false;
    EXPECT_EQ(RapportoMomentiBaseRecordParete(piena), 0.0);
}

// A uniform-bar round that lays a pile's base again moves the base's
// MRd/MEd; the storeys above checked with the old ratio are checked once
// more within their last bounds (pareti_taglio_base_pila.py: a slender
// CD"B" storey, q 3, its shear factor 1.529706 at the ratio 1 becomes
// 2.580698 at 2). Here the base's 10 mm bars rise to the 16 mm of the
// storey above, and its new check doubles its MRd; a round that leaves the
// base alone re-checks nothing else.
TEST(PareteInviluppiAperture, PianiSuperioriDopoLaBaseUniforme)
{
    auto record = [](uint8_t fi, float MRd) {
        auto p = std::make_unique<checkdata::TParete>();
        p->Spess = 30;
        p->New_Slu.Eseguita = true;
        auto& dop = p->New_Slu.DatiVer.DOP;
        dop.emplace_back();
        std::memset(dop.back().data(), 0, sizeof dop.back());
        checkdata::TDatiArm av{};
        av.DiametroProgetto = fi;
        av.Interax = 20;
        std::memcpy(dop.back().data() + ElemPareteCA::ArmV, &av, sizeof av);
        const float MEd = 2.0e7f;
        std::memcpy(dop.back().data() + PezzoPareteCA::MRd, &MRd, sizeof MRd);
        std::memcpy(dop.back().data() + PezzoPareteCA::MEd, &MEd, sizeof MEd);
        return p;
    };
    struct TCaso {
        const char* nome;
        uint8_t fi[3];
        std::vector<std::size_t> chiamate;
        double eps1, eps2;
    };
    const TCaso casi[] = {
        {"base laid again", {10, 16, 12}, {0, 1, 2}, 2.580698, 2.580698},
        {"base left alone", {16, 10, 12}, {1}, 1.529706, 1.529706},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::vector<std::unique_ptr<checkdata::TParete>> r;
        for (uint8_t fi : c.fi)
            r.push_back(record(fi, 2.0e7f));
        std::vector<checkdata::TParete*> pila;
        for (auto& p : r)
            pila.push_back(p.get());
        // Each storey's slender shear factor by the base's ratio it was
        // last checked with (first: the ratio 1 the records hold).
        auto eps = [&] {
            return AmplificazioneTaglioParete(vantor::TNormativa::DM2018, 'B', true, 3,
                                              RapportoMomentiBaseRecordParete(*pila[0]), 1.0, 1.0);
        };
        std::vector<double> fattore(3, eps());
        std::vector<std::size_t> chiamate;
        std::vector<uint8_t> limite(3, 0);
        const auto rifatti = UniformaPileParetiApert(
            pila, {false, false, false}, true, false, [&](std::size_t k, uint8_t fi, double) {
                chiamate.push_back(k);
                limite[k] = fi;
                const uint8_t nuovo = std::max(fi, c.fi[k]);
                *r[k] = *record(nuovo, k == 0 ? 4.0e7f : 2.0e7f);
                fattore[k] = eps();
            });
        EXPECT_EQ(chiamate, c.chiamate);
        EXPECT_NEAR(fattore[1], c.eps1, 1e-6);
        EXPECT_NEAR(fattore[2], c.eps2, 1e-6);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(rifatti[k], std::find(c.chiamate.begin(), c.chiamate.end(), k) != c.chiamate.end()) << k;
    }
}

// The piles among records: the newer kind's concrete walls of one model
// wall on the same grid lines and pile bounds, consecutive storeys, bottom
// first; a gap ends a pile, a pile of one storey is none; the older kind, a
// wall of two model walls and other materials stay out.
TEST(PareteInviluppiAperture, PileDeiRecord)
{
    auto rec = [](int ni, int nf, int piano, bool nuova = true, int pezzi = 1, uint8_t mat = checkdata::MatCA) {
        auto p = std::make_unique<checkdata::TParete>();
        p->Ni = ni;
        p->Nf = nf;
        p->Piano = static_cast<uint8_t>(piano);
        p->PiaEstrInf = 1;
        p->PiaEstrSup = 5;
        p->NewVer = nuova;
        p->Mater = mat;
        p->Elem.SettaLen(pezzi);
        return p;
    };
    std::vector<std::unique_ptr<checkdata::TParete>> r;
    r.push_back(rec(1, 2, 2));          // 0
    r.push_back(rec(2, 1, 1));          // 1: the same lines reversed
    r.push_back(rec(3, 4, 1));          // 2
    r.push_back(rec(1, 2, 3));          // 3
    r.push_back(rec(3, 4, 3));          // 4: a gap over 2
    r.push_back(rec(3, 4, 4));          // 5
    r.push_back(rec(5, 6, 1, false));   // 6: older kind
    r.push_back(rec(5, 6, 2, false));   // 7
    r.push_back(rec(7, 8, 1, true, 2)); // 8: two model walls
    r.push_back(rec(7, 8, 2, true, 2)); // 9
    r.push_back(rec(9, 10, 1, true, 1, checkdata::MatMuratura));
    r.push_back(rec(9, 10, 2, true, 1, checkdata::MatMuratura));
    r.push_back(rec(1, 2, 4));          // 12
    std::vector<const checkdata::TParete*> v;
    for (const auto& p : r)
        v.push_back(p.get());
    v.push_back(nullptr);
    const auto pile = PileParetiApert(v);
    const std::vector<std::vector<std::size_t>> attese = {{1, 0, 3, 12}, {4, 5}};
    EXPECT_EQ(pile, attese);
}

// The D.M. 2008 edge-thickening bars of the piers (their rule by hand in
// test_pareti_aperture_bordi.cpp): the first storey, inside the critical
// height, gives each pier the bars of its own length at the ends of the
// rows it laid, in the record of its base section where the reader finds
// them, the top section's left zero; the 2018 rules design none.
TEST(PareteInviluppiAperture, InfittimentoBordiMaschi2008)
{
    for (auto norma : {vantor::TNormativa::DM2008, vantor::TNormativa::DM2018}) {
        SCOPED_TRACE(static_cast<int>(norma));
        TParetiInvApT f(norma);
        auto p = f.Parete(1);
        TRisultatoPareteAperture ris;
        VerificaPareteCAAperture(f.c, *p, f.Muro(1), f.d, 1, corlin::TV_SLV, nullptr, &ris);
        ASSERT_EQ(ris.Progetto.size(), 2u);
        ASSERT_EQ(p->New_Slu.DatiVer.DOP.size(), 4u + ris.Travi.size());
        const double L[2] = {100, 200};
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const auto& prog = ris.Progetto[i];
            const auto& rs = ris.Maschi[2 * i];
            if (norma != vantor::TNormativa::DM2008) {
                EXPECT_FALSE(prog.Bordi.Presente());
                EXPECT_FALSE(BordiMaschioDaRecord(p->New_Slu.DatiVer.DOP[2 * i].data(), true).Presente());
                continue;
            }
            TDatiInfittimentoBordiParete d;
            d.Normativa = norma;
            d.Richiesto = true;
            d.Sismica = true;
            d.ZonaCritica = true;
            d.Classe = 'B';
            d.t = 30;
            d.AltezzaBordi = 300;
            // The first pier starts at the wall's left end, the second
            // ends at its right end (400 cm).
            d.L = 400;
            TMaschioInfittimentoBordi m{L[i], prog.Bande.Presenti() ? prog.Bande.FiBordo : rs.FiVerticali,
                                        prog.Bande.Presenti()
                                            ? prog.Bande.Posizioni
                                            : PosizioniUniformiMaschio(L[i], rs.RigheVerticali, rs.PassoVerticali),
                                        i == 0, i == 1};
            const auto atteso = ProgettaInfittimentoBordiMaschi(d, {m}).front();
            EXPECT_EQ(prog.Bordi.Presente(), atteso.Presente());
            EXPECT_DOUBLE_EQ(prog.Bordi.SviluppoSx, atteso.SviluppoSx);
            EXPECT_DOUBLE_EQ(prog.Bordi.SviluppoDx, atteso.SviluppoDx);
            const auto letto = BordiMaschioDaRecord(p->New_Slu.DatiVer.DOP[2 * i].data(), true);
            EXPECT_EQ(letto.Presente(), prog.Bordi.Presente());
            EXPECT_FLOAT_EQ(static_cast<float>(letto.SviluppoSx), static_cast<float>(prog.Bordi.SviluppoSx));
            EXPECT_FALSE(BordiMaschioDaRecord(p->New_Slu.DatiVer.DOP[2 * i + 1].data(), true).Presente());
            if (i == 1) {
                // The 200 cm pier: g = max(45, 40) = 45, Ø6 every
                // min(8 φv, 10 cm) over the storey's 300 cm.
                ASSERT_TRUE(prog.Bordi.Presente());
                EXPECT_EQ(prog.Bordi.Diametro, 6);
                EXPECT_NEAR(prog.Bordi.Interasse, std::min(0.8 * m.FiVerticali, 10.0), 1e-9);
                EXPECT_DOUBLE_EQ(prog.Bordi.SviluppoVerticale, 300);
                EXPECT_GE(prog.Bordi.SviluppoSx - m.FiVerticali / 10.0 - 0.6, 45 - 1e-6);
            }
        }
    }
}
