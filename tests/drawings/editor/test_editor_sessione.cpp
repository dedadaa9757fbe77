// The editing session of beam line 1 of the example building after its
// checks: a bottom bar inserted on its track and saved (both files written,
// the spans marked edited, the elevation drawing the new bar), the files
// untouched until the save, a bar off every track refused, a failed save
// leaving both files as they were, a deletion undone by "Ripristina
// Travata" byte for byte, the checks run again after every edit and the
// overlay and tree following them, the measure. Figures by hand:
// tests/drawings/editor/riferimenti/editor_sessione.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "drawings/EsempioDisegni.h"
#include "drawings/editor/UManipolazioneTravate.h"
#include "platform/vantor/DxfModello.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/vantor/Errori.h"

using namespace drawings;
namespace fs = std::filesystem;
using checkdata::TFerroTravata;
using O = TFUManipolazioneTravateCA_OP;

namespace editor_prova {

namespace {

std::string Byte(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The span files and the edited-bars file as a test found them, put back
// when it ends (the suite's cases share one working folder).
struct TFileConservati {
    fs::path base;
    std::vector<std::pair<fs::path, std::optional<std::string>>> file;
    explicit TFileConservati(const fs::path& b) : base(b)
    {
        for (const char* s : {".Campate", ".Campate2", ".FerriTelaioMOD", ".TimbroVerifiche"}) {
            const fs::path p = b.string() + s;
            file.emplace_back(p, fs::exists(p) ? std::optional<std::string>(Byte(p)) : std::nullopt);
        }
    }
    ~TFileConservati()
    {
        checkdata::TCampata::FileChiudi();
        for (const auto& [p, b] : file) {
            std::error_code ec;
            if (!b)
                fs::remove(p, ec);
            else
                std::ofstream(p, std::ios::binary) << *b;
        }
    }
};

esempio_disegni::TEsempioDisegni& Esempio()
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    return e;
}

// The first piece of span s of the line.
int PrimoTrattoDellaCampata(const TDatiTravata& t, int s)
{
    for (int i = 1; i <= t.NumTratti; ++i)
        if (t.CampataTratto[i] == s)
            return i;
    return -1;
}

double Sviluppo(const TFerroTravata& f)
{
    double l = 0;
    for (int j = 1; j < f.Nv; ++j)
        l += std::hypot(f.Vertici[static_cast<std::size_t>(j + 1)].x - f.Vertici[static_cast<std::size_t>(j)].x,
                        f.Vertici[static_cast<std::size_t>(j + 1)].y - f.Vertici[static_cast<std::size_t>(j)].y);
    return l;
}

bool StessiFerri(const std::vector<TFerroTravata>& a, const std::vector<TFerroTravata>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Num != b[i].Num || a[i].fi != b[i].fi || a[i].Nv != b[i].Nv || a[i].TipoFerro != b[i].TipoFerro ||
            a[i].Vertici != b[i].Vertici)
            return false;
    return true;
}

} // namespace

TEST(EditorSessione, FerroInferioreInseritoESalvato)
{
    auto& e = Esempio();
    TFileConservati conservati(e.Base);
    const std::string campatePrima = Byte(e.Base.string() + ".Campate");
    TArrayFerriTelai ferri;
    LeggiFerriTelaioModificati(e.Base, ferri);
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    s.Apri(0);
    const std::size_t n0 = s.Ferri.size();
    ASSERT_GT(n0, 0u);
    ASSERT_GE(s.Dati.TravataCorrente.Ncamp, 2);
    const int i = PrimoTrattoDellaCampata(s.Dati, 2);
    ASSERT_GE(i, 1);
    const float x0 = s.Dati.PuntoAppoggio[i].X;
    const retta in = s.Dati.LineaIntradosso[i];
    // 2Ø16 on the bottom track of span 2 from 100 to 400 past its support.
    std::string msg;
    const auto f = s.FerroSuBinario(O::intro_inf, {x0 + 250, in.s.Y + 10}, x0 + 100, x0 + 400, 2, 16, msg);
    ASSERT_TRUE(f) << msg;
    const auto esito = s.InserisciFerro(*f);
    ASSERT_TRUE(esito.Eseguita) << esito.Messaggio;
    ASSERT_EQ(s.Ferri.size(), n0 + 1);
    const TFerroTravata& nuovo = s.Ferri.back();
    EXPECT_EQ(nuovo.Num, 2);
    EXPECT_EQ(nuovo.fi, 16);
    EXPECT_EQ(nuovo.TipoFerro, checkdata::TF_DirittoInf);
    EXPECT_TRUE(nuovo.daMAnipolazione);
    ASSERT_GE(nuovo.Nv, 2);
    EXPECT_NEAR(nuovo.Vertici[1].x, x0 + 100, 1e-3);
    EXPECT_NEAR(nuovo.Vertici[nuovo.Nv].x, x0 + 400, 1e-3);
    // On the bottom track: the bars' axis above the soffit, inside the
    // stirrups: the cover 3.0 cm, a Ø8 stirrup and half the line's Ø14
    // corner bar, 4.5 cm (tests/drawings/travate/riferimenti/asse_ferri_prospetto.py).
    const float cop = 4.5f;
    ASSERT_FLOAT_EQ(s.Dati.TravataCorrente.Cop, 3.0f);
    for (int j = 1; j <= nuovo.Nv; ++j) {
        const auto& p = nuovo.Vertici[static_cast<std::size_t>(j)];
        const double yf = in.s.Y + (in.D.Y - in.s.Y) * (p.x - in.s.X) / (in.D.X - in.s.X);
        EXPECT_NEAR(p.y - yf, cop, 0.05) << j;
    }
    // A level span: the developed length is 400 - 100.
    ASSERT_NEAR(in.D.Y, in.s.Y, 1e-3);
    EXPECT_NEAR(Sviluppo(nuovo), 300, 1e-2);
    EXPECT_TRUE(s.FlagModifiche);
    // The caller's array follows every edit; the disk waits for the save.
    ASSERT_EQ(ferri.size(), 1u);
    EXPECT_EQ(ferri[0].idT, 0);
    EXPECT_EQ(ferri[0].fe.size(), n0 + 1);
    EXPECT_FALSE(fs::exists(e.Base.string() + ".FerriTelaioMOD"));
    EXPECT_EQ(Byte(e.Base.string() + ".Campate"), campatePrima);

    s.Salva();
    EXPECT_FALSE(s.FlagModifiche);
    TArrayFerriTelai letti;
    ASSERT_TRUE(LeggiFerriTelaioModificati(e.Base, letti));
    ASSERT_EQ(letti.size(), 1u);
    EXPECT_EQ(letti[0].idT, 0);
    EXPECT_TRUE(StessiFerri(letti[0].fe, s.Ferri));
    EXPECT_NE(Byte(e.Base.string() + ".Campate"), campatePrima);
    checkdata::TTravata rec;
    std::vector<checkdata::TCampata> campate;
    LeggiCampateTravataDaArchivio(0, rec, campate);
    for (int k = 1; k <= rec.Ncamp; ++k) {
        if (rec.Campate[static_cast<std::size_t>(k - 1)].Campata > 0) {
            EXPECT_TRUE(campate[static_cast<std::size_t>(k - 1)].Mat_CA.V().Bool(
                checkdata::TCampata_Mat_CA::ManipolazioneFerri))
                << k;
        }
    }
    // No temporary file left beside the working files.
    for (const auto& d : fs::directory_iterator(e.Base.parent_path()))
        EXPECT_EQ(d.path().string().find(".salva"), std::string::npos) << d.path();

    // The drawing window's elevation (outside editor mode) draws the bar
    // from the saved file.
    FerriTelaiModificati() = letti;
    TDatiTravata t;
    GeneraDisegnoTravata(t, e.Modello, 0);
    vantor::TDXFReaderD dxf;
    TContestoDisegno ctx;
    TArrayFerroTravata disegnati;
    DisegnaProspettoTravata(t, ctx, TControlloDxf(dxf), e.Modello, 0, false, disegnati, false);
    bool trovato = false;
    for (const auto& d : disegnati)
        trovato |= d.Num == 2 && d.fi == 16 && d.TipoFerro == checkdata::TF_DirittoInf &&
                   std::fabs(Sviluppo(d) - Sviluppo(nuovo)) < 1e-2;
    EXPECT_TRUE(trovato);
    FerriTelaiModificati().clear();
}

TEST(EditorSessione, FerroFuoriDaiBinariEFileIntatti)
{
    auto& e = Esempio();
    TFileConservati conservati(e.Base);
    const std::string campatePrima = Byte(e.Base.string() + ".Campate");
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    s.Apri(0);
    const std::size_t n0 = s.Ferri.size();
    const int i = PrimoTrattoDellaCampata(s.Dati, 1);
    const float x0 = s.Dati.PuntoAppoggio[i].X;
    std::string msg;
    auto f = s.FerroSuBinario(O::intro_inf, {x0 + 200, s.Dati.LineaIntradosso[i].s.Y + 5}, x0 + 100, x0 + 300, 1,
                              12, msg);
    ASSERT_TRUE(f) << msg;
    // 20 below the bottom track: out of the concrete, refused.
    f->Vertici[2].y -= 20;
    const auto esito = s.InserisciFerro(*f);
    EXPECT_FALSE(esito.Eseguita);
    EXPECT_NE(esito.Messaggio.find("binario"), std::string::npos) << esito.Messaggio;
    EXPECT_EQ(s.Ferri.size(), n0);
    EXPECT_FALSE(s.FlagModifiche);
    EXPECT_TRUE(ferri.empty());
    // A stretch the track does not hold.
    EXPECT_FALSE(s.FerroSuBinario(O::intro_inf, {x0 + 200, 0}, x0 - 5000, x0 + 300, 1, 12, msg));
    EXPECT_FALSE(msg.empty());

    // A save that cannot be completed leaves both files as they were.
    f->Vertici[2].y += 20;
    ASSERT_TRUE(s.InserisciFerro(*f).Eseguita);
    fs::create_directories(e.Base.string() + ".salva.FerriTelaioMOD");
    EXPECT_THROW(s.Salva(), vantor::EMovra);
    fs::remove_all(e.Base.string() + ".salva.FerriTelaioMOD");
    EXPECT_TRUE(s.FlagModifiche);
    EXPECT_EQ(Byte(e.Base.string() + ".Campate"), campatePrima);
    EXPECT_FALSE(fs::exists(e.Base.string() + ".FerriTelaioMOD"));
    for (const auto& d : fs::directory_iterator(e.Base.parent_path()))
        EXPECT_EQ(d.path().string().find(".salva"), std::string::npos) << d.path();
}

TEST(EditorSessione, EliminazioneAnnullataDalRipristino)
{
    auto& e = Esempio();
    TFileConservati conservati(e.Base);
    const std::string campatePrima = Byte(e.Base.string() + ".Campate");
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata g(e.Modello, ferri);
    g.Apri(0);
    const TArrayFerroTravata generati = g.Ferri;
    // A bottom bar of span 1.
    const int i1 = PrimoTrattoDellaCampata(g.Dati, 1);
    const float xa = g.Dati.PuntoAppoggio[i1].X, xb = g.Dati.PuntoAppoggio[i1 + 1].X;
    int a = -1;
    for (std::size_t k = 0; k < g.Ferri.size() && a < 0; ++k) {
        const auto& f = g.Ferri[k];
        if ((f.TipoFerro == checkdata::TF_DirittoInf || f.TipoFerro == checkdata::TF_MonconeInfSx ||
             f.TipoFerro == checkdata::TF_MonconeInfDx) &&
            f.Nv >= 2 && f.Vertici[1].x < xb && f.Vertici[f.Nv].x > xa)
            a = static_cast<int>(k);
    }
    ASSERT_GE(a, 0);
    ASSERT_TRUE(g.EliminaFerro(a).Eseguita);
    EXPECT_EQ(g.Ferri.size(), generati.size() - 1);
    g.Salva();
    TArrayFerriTelai letti;
    ASSERT_TRUE(LeggiFerriTelaioModificati(e.Base, letti));
    ASSERT_EQ(letti.size(), 1u);

    RipristinaTravata(e.Modello, ferri, 0);
    EXPECT_TRUE(ferri.empty());
    ASSERT_TRUE(LeggiFerriTelaioModificati(e.Base, letti));
    EXPECT_TRUE(letti.empty());
    // The span records are the generated ones again, byte for byte, and the
    // line comes back with its designed bars.
    EXPECT_EQ(Byte(e.Base.string() + ".Campate"), campatePrima);
    TSessioneManipolazioneTravata r(e.Modello, ferri);
    r.Apri(0);
    EXPECT_TRUE(StessiFerri(r.Ferri, generati));
    EXPECT_FALSE(r.FlagModifiche);
}

// A session over an array without an entry for its line shows the line's
// designed bars, whatever the program's array of edited bars holds for a
// line of that index; and "Ripristina Travata" over such an array restores
// the designed bars, never another array's edits.
TEST(EditorSessione, SenzaVoceLaSessioneNonPrendeIFerriDelProgramma)
{
    auto& e = Esempio();
    TFileConservati conservati(e.Base);
    struct TSvuota {
        ~TSvuota() { FerriTelaiModificati().clear(); }
    } svuota;
    const std::string campatePrima = Byte(e.Base.string() + ".Campate");
    TArrayFerriTelai vuoto;
    TSessioneManipolazioneTravata g(e.Modello, vuoto);
    g.Apri(0);
    const TArrayFerroTravata generati = g.Ferri;
    ASSERT_GT(generati.size(), 2u);

    // Somebody else's edits of line 0 in the program's array: two bars fewer.
    FerriTelaiModificati() = {{0, TArrayFerroTravata(generati.begin() + 2, generati.end())}};
    TArrayFerriTelai proprio;
    TSessioneManipolazioneTravata s(e.Modello, proprio);
    s.Apri(0);
    EXPECT_TRUE(StessiFerri(s.Ferri, generati));
    EXPECT_TRUE(proprio.empty());

    // The session's own edit (one bar fewer), then the restore over its
    // array while the program's still holds the other edits.
    TArrayFerriTelai ferri = {{0, TArrayFerroTravata(generati.begin() + 1, generati.end())}};
    RipristinaTravata(e.Modello, ferri, 0);
    EXPECT_TRUE(ferri.empty());
    EXPECT_EQ(Byte(e.Base.string() + ".Campate"), campatePrima);
    TSessioneManipolazioneTravata r(e.Modello, ferri);
    r.Apri(0);
    EXPECT_TRUE(StessiFerri(r.Ferri, generati));
}

// The checks run after every edit on the bars as edited: a stand-in for the
// live checks marks the mid-span section of span 1 failed when no bottom bar
// crosses it; deleting those bars turns it red and the tree lists it.
TEST(EditorSessione, VerificheDopoOgniModifica)
{
    auto& e = Esempio();
    TFileConservati conservati(e.Base);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    int corse = 0;
    float xm = 0;
    auto attraversa = [&](const TFerroTravata& f) {
        const bool inf = f.TipoFerro == checkdata::TF_DirittoInf || f.TipoFerro == checkdata::TF_MonconeInfSx ||
                         f.TipoFerro == checkdata::TF_MonconeInfDx;
        return inf && f.Nv >= 2 && f.Vertici[1].x <= xm && f.Vertici[f.Nv].x >= xm;
    };
    s.EseguiVerificheTravata = [&](TSessioneManipolazioneTravata& z) {
        ++corse;
        const int i = PrimoTrattoDellaCampata(z.Dati, 1);
        xm = (z.Dati.PuntoAppoggio[i].X + z.Dati.PuntoAppoggio[i + 1].X) / 2;
        TSezVer sez;
        sez.Pt = {xm, z.Dati.LineaIntradosso[i].s.Y};
        sez.Esito = std::any_of(z.Ferri.begin(), z.Ferri.end(), attraversa);
        z.CampateVerifica[1].h = z.Dati.AltezzeTratto[i][0];
        z.CampateVerifica[1].Sez = {sez};
    };
    s.Apri(0);
    EXPECT_EQ(corse, 1);
    ASSERT_TRUE(s.CampateVerifica[1].Sez.at(0).Esito);
    int cancellati = 0;
    for (std::size_t k = s.Ferri.size(); k-- > 0;)
        if (attraversa(s.Ferri[k])) {
            ASSERT_TRUE(s.EliminaFerro(static_cast<int>(k)).Eseguita);
            ++cancellati;
        }
    ASSERT_GT(cancellati, 0);
    EXPECT_EQ(corse, 1 + cancellati);
    EXPECT_FALSE(s.CampateVerifica[1].Sez.at(0).Esito);
    const auto albero = AlberoEsiti(s.CampateVerifica);
    ASSERT_EQ(albero.size(), 1u);
    EXPECT_EQ(albero[0].Didascalia, "Campata 1 - Ko");
    ASSERT_EQ(albero[0].SezioniNonVerificate.size(), 1u);
    const auto schema = DisegnaTravataManipolazione(s.Dati, s.MetodoVerifica(), s.CampateTravata(), s.CampateVerifica,
                                                    s.BaseYSchema, {}, s.VerificheSle(), TVisteSchema{});
    int rossi = 0;
    for (const auto& p : schema)
        if (p.tipo == TPrimitivaSchema::Tipo::Cerchio && p.Colore == colori_schema::Rosso) {
            ++rossi;
            EXPECT_NEAR(p.Punti[0].X, xm, 1e-3);
        }
    EXPECT_EQ(rossi, 1);
}

// Every beam line of the examples with beam lines: the editor opens it,
// finds a bottom track under the middle of each concrete span with a
// section type, lays a bar there and draws it, and the restore brings the
// designed bars back.
TEST(EditorSessioneEsempi, OgniTravata)
{
    for (const char* nome : {"esempio.mvq", "esempio_pareti.mvq", "esempio_muratura.mvq"}) {
        auto& e = esempio_disegni::EsempioCalcolato(nome);
        checkdata::ImpostaNomeFileTmp(e.Base);
        TFileConservati conservati(e.Base);
        checkdata::TTravata::FileApri(false);
        const int nt = static_cast<int>(checkdata::TTravata::FileSize());
        checkdata::TTravata::FileChiudi();
        int inseriti = 0;
        for (int k = 0; k < nt; ++k) {
            TArrayFerriTelai ferri;
            TSessioneManipolazioneTravata s(e.Modello, ferri);
            ASSERT_NO_THROW(s.Apri(k)) << nome << " " << k;
            const TArrayFerroTravata generati = s.Ferri;
            ASSERT_FALSE(s.binari.empty()) << nome << " " << k;
            for (int i = 1; i <= s.Dati.NumTratti; ++i) {
                const int c = s.Dati.CampataTratto[i];
                if (CampataTravata(s.Dati, c).TipoTra == 0 ||
                    s.CampateTravata().at(static_cast<std::size_t>(c - 1)).Mater != checkdata::MatCA)
                    continue;
                const float xa = s.Dati.PuntoAppoggio[i].X, xb = s.Dati.PuntoAppoggio[i + 1].X;
                const float xm = (xa + xb) / 2;
                std::string msg;
                const auto f = s.FerroSuBinario(O::intro_inf, {xm, 0}, xm - (xb - xa) / 6, xm + (xb - xa) / 6, 2, 12, msg);
                ASSERT_TRUE(f) << nome << " travata " << k << " tratto " << i << ": " << msg;
                const auto esito = s.InserisciFerro(*f);
                ASSERT_TRUE(esito.Eseguita) << esito.Messaggio;
                ++inseriti;
                break;
            }
            RipristinaTravata(e.Modello, ferri, k);
            TSessioneManipolazioneTravata r(e.Modello, ferri);
            r.Apri(k);
            EXPECT_TRUE(StessiFerri(r.Ferri, generati)) << nome << " " << k;
        }
        if (nt > 0) {
            EXPECT_GT(inseriti, 0) << nome;
        }
    }
}

// What the check preferences switch in the window: the moment envelope
// view (rectangular sections of beam line 1: symmetric) and the warning on
// the shear-torsion check.
TEST(EditorSessione, VisteDallePreferenze)
{
    auto& e = Esempio();
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    s.Apri(0);
    auto& p = checkdata::PreferenzeVerifiche().Slu.TraveCA;
    const auto prima = p;
    p.ConsideraM12 = false;
    p.ConsideraSNcopressione = false;
    p.ConsideraSNtrazioneTraviFond = false;
    p.ConsideraSNtrazioneTraviElev = false;
    EXPECT_TRUE(s.MomentoAbilitato());
    p.ConsideraSNcopressione = true;
    EXPECT_FALSE(s.MomentoAbilitato());
    p.EseguiVerificaTaglioTorsione = false;
    p.EseguiVerificaTorsione = true;
    EXPECT_FALSE(s.SegnalazioneTaglioTorsione());
    p.EseguiVerificaTaglioTorsione = true;
    EXPECT_TRUE(s.SegnalazioneTaglioTorsione());
    p = prima;
}

// A group of wall bars across span 1: found by the vertical at mid-span
// with its total count, replaced by what the group editor returns (two
// layers of 2Ø14, written into the caller's array as given), and refused
// when its bars have different vertex abscissae.
TEST(EditorSessione, GruppoDiFerriDiParete)
{
    auto& e = Esempio();
    TFileConservati conservati(e.Base);
    TArrayFerriTelai ferri;
    TSessioneManipolazioneTravata s(e.Modello, ferri);
    s.Apri(0);
    const std::size_t n0 = s.Ferri.size();
    const int i = PrimoTrattoDellaCampata(s.Dati, 1);
    const float xa = s.Dati.PuntoAppoggio[i].X, xb = s.Dati.PuntoAppoggio[i + 1].X, xm = (xa + xb) / 2;
    const float ym = s.Dati.LineaIntradosso[i].s.Y + s.Dati.AltezzeTratto[i][0] / 2;
    auto parete = [&](int num, uint8_t fi, float y, float x1) {
        TFerroTravata f;
        f.Num = num;
        f.fi = fi;
        f.Nv = 2;
        f.Vertici[1] = {x1, y};
        f.Vertici[2] = {xb - 20, y};
        f.TipoFerro = checkdata::TF_FerroDiPareteAnima_Sup;
        return f;
    };
    s.Ferri.push_back(parete(2, 12, ym, xa + 20));
    s.Ferri.push_back(parete(2, 12, ym, xa + 20));
    s.SalvaFerriInArrayTelai(0);
    s.RigeneraTravata();
    std::string msg;
    const auto g = s.GruppoParete(O::intro_parete, {xm, ym}, i, msg);
    ASSERT_TRUE(g) << msg;
    EXPECT_EQ(g->Posizioni, (std::vector<int>{static_cast<int>(n0), static_cast<int>(n0 + 1)}));
    EXPECT_FALSE(g->Nuovo);
    ASSERT_EQ(g->Gruppo.size(), 1u);
    EXPECT_EQ(g->Gruppo[0].Num, 4);
    const TArrayFerroTravata strati = {parete(2, 14, ym - 10, xa + 20), parete(2, 14, ym + 10, xa + 20)};
    const auto esito = s.ApplicaGruppoParete(g->Posizioni, strati);
    ASSERT_TRUE(esito.Eseguita) << esito.Messaggio;
    ASSERT_EQ(ferri.size(), 1u);
    const auto& fe = ferri[0].fe;
    ASSERT_EQ(fe.size(), n0 + 2);
    for (int k = 0; k < 2; ++k) {
        const auto& f = fe[n0 + static_cast<std::size_t>(k)];
        EXPECT_EQ(f.Num, 2);
        EXPECT_EQ(f.fi, 14);
        EXPECT_EQ(f.Nv, 2);
        EXPECT_NEAR(f.Vertici[1].y, ym + (k == 0 ? -10 : 10), 1e-3);
        EXPECT_TRUE(f.daMAnipolazione);
    }
    // A bar of the group starting elsewhere: refused, nothing changed.
    s.Ferri.push_back(parete(1, 12, ym + 5, xa + 60));
    const auto rifiutato = s.GruppoParete(O::modif, {xm, ym}, -1, msg);
    EXPECT_FALSE(rifiutato);
    EXPECT_NE(msg.find("vertici diversi"), std::string::npos) << msg;
}

TEST(EditorSessione, Misura)
{
    EXPECT_EQ(TSessioneManipolazioneTravata::Misura({10, 5}, {40, 45.04f}),
              "Distanza x :30 cm\rDistanza y :40 cm\rDistanza totale :50 cm\r");
    EXPECT_EQ(TSessioneManipolazioneTravata::Misura({0, 0}, {-12.26f, 0}),
              "Distanza x :12.3 cm\rDistanza y :0 cm\rDistanza totale :12.3 cm\r");
}

} // namespace editor_prova
