// The check of a concrete wall with openings: its geometry cut into piers
// and lintels, the pieces' records, and the wall checked pier by pier and
// lintel by lintel at each limit state with its service checks. The
// lintels' own check, the pieces' force sources and the pier fields of the
// record are parts of their own (UVerificaPareteAperture_*).
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteAperture_Comune.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <numbers>
#include <optional>

#include "checkdata/walls/UDatiPareteSismica.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UPareteApertureProgetto.h"
#include "checks/walls/UPareteCassero.h"
#include "checks/walls/UPileParetiCA.h"
#include "checks/walls/UTaglioPareteCA.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/members/UTraveAccoppiamento.h"
#include "checks/sections/UArmatureComuni.h"
#include "checks/walls/UVerificaSezioneParete.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/walls/UVerificaPareteMuratura_Interno.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

namespace {

// Openings closer than this to each other or to an end leave no pier.
constexpr double LarghezzaMinimaMaschioApert = 1.0;
constexpr double TolleranzaApert = 1e-3;



// A pier section checked by the plain wall's routine: its bending (in the
// plane and across it) fails at a factor of exactly 1 too, under `codice`.
void SogliaFlessioneMaschioApert(TRisultatoSezionePareteCA& r, uint8_t codice)
{
    if (r.CodDati == 0 && r.CodFlessione == 0 &&
        !(FlessioneRettaOkApert(r.CoeffFlessione) &&
          (!(r.CoeffFuoriPiano > 0) || FlessioneRettaOkApert(r.CoeffFuoriPiano))))
        r.CodFlessione = codice;
}

} // namespace

std::string TestoCodicePareteAperture(uint8_t codice)
{
    switch (codice) {
    case 0: return "";
    case CodAperturaFuoriParete:
        return "Apertura non contenuta nella parete o di dimensioni nulle: verifica non eseguibile.";
    case CodMaschioLarghezzaNulla:
        return "Maschio di larghezza nulla tra le aperture o tra un'apertura e l'estremità della parete: verifica "
               "non eseguibile.";
    case CodMaschioStretto:
        return "Maschio troppo stretto per due file di barre verticali alla distanza minima tra le barre: "
               "verifica non soddisfatta.";
    case CodTraveFlessione: return "Esito negativo nella verifica a flessione";
    case CodTraveTaglio: return "Esito negativo nella verifica a taglio";
    case CodTraveFlessioneTaglio: return "Esito negativo nelle verifiche a flessione e a taglio";
    case CodTraveDiagonali:
        return "Trave di accoppiamento: l'armatura diagonale non assorbe il taglio di progetto.";
    case CodSpessoreTraviDiagonali:
        return "Spessore della parete inferiore a 20 cm con travi di accoppiamento ad armatura diagonale.";
    case CodLegatureDiametro:
        return "Il diametro dei tondini da utilizzare per le legature è inferiore ai minimi prescritti dalle Norme";
    case CodLegatureNumero: return "Il numero di legature è inferiore ai minimi prescritti dalle Norme";
    case CodVerticaliDiametro:
        return "Il diametro di progetto delle armature verticali è superiore al diametro massimo prescritto dalla "
               "Normativa";
    case CodVerticaliMinimo:
        return "Armatura verticale del maschio inferiore al minimo prescritto dalle Norme: nessun diametro "
               "ammesso la raggiunge.";
    case CodDuttilita: return "Verifica di duttilità non superata";
    case CodVerticaliMassimo:
        return "Armatura verticale del maschio superiore al massimo prescritto dalle Norme (4 %).";
    default: break;
    }
    if (std::string t = TestoCodiceEsercizioAperture(codice); !t.empty())
        return t;
    if (std::string t = TestoCodicePareteCassero(codice); !t.empty())
        return t;
    return TestoCodicePareteCA(codice);
}

double LarghezzaMinimaMaschioAperture(double copriferro, uint8_t fi, int fiOrizz)
{
    const double phi = fi / 10.0;
    return 2 * AffondamentoVerticaliPareteCA(copriferro, fiOrizz, fi) + phi + std::max(phi, 2.0);
}

bool VerticaliDispostePareteAperture(const TRisultatoSezionePareteCA& r)
{
    const double fi = r.FiVerticali / 10.0;
    return r.RigheVerticali < 2 ||
           (std::isfinite(r.PassoVerticali) && r.PassoVerticali >= fi + std::max(fi, 2.0) - 1e-9);
}

TGeometriaAperture GeometriaPareteAperture(double L, double H, const std::vector<TForoParete>& fori)
{
    return GeometriaPareteAperture(L, H, H, fori);
}

double SommitaMuroAperture(const nubrel::TMur& muro, double u)
{
    const double lunghezza = std::hypot(double(muro.X2) - muro.X1, double(muro.Y2) - muro.Y1);
    const double f = lunghezza > 0 ? std::clamp(u / lunghezza, 0.0, 1.0) : 0.0;
    return double(muro.Altezza) + muro.DeltaZIni + (double(muro.DeltaZFin) - muro.DeltaZIni) * f;
}

TGeometriaAperture GeometriaPareteAperture(double L, double Hini, double Hfin, const std::vector<TForoParete>& fori)
{
    TGeometriaAperture g;
    // The top is straight: its least height over a span is at one of the
    // span's ends.
    auto sommita = [&](double x) { return Hini + (Hfin - Hini) * std::clamp(x / L, 0.0, 1.0); };
    auto sommitaMin = [&](double a, double b) { return std::min(sommita(a), sommita(b)); };
    const double H = std::max(Hini, Hfin);
    auto rifiuta = [&](uint8_t codice, int foro) {
        g.Maschi.clear();
        g.Travi.clear();
        g.Codice = codice;
        g.Foro = foro;
        return g;
    };
    if (!FinitoPositivoApert(L) || !FinitoPositivoApert(Hini) || !FinitoPositivoApert(Hfin))
        return rifiuta(CodPareteCAGeometriaNulla, -1);
    for (std::size_t i = 0; i < fori.size(); ++i) {
        const auto& f = fori[i];
        const bool finiti = std::isfinite(f.X) && std::isfinite(f.Z) && std::isfinite(f.B) && std::isfinite(f.H);
        if (!finiti || !(f.B > 0) || !(f.H > 0) || f.X < -TolleranzaApert || f.X + f.B > L + TolleranzaApert ||
            f.Z < -TolleranzaApert || f.Z + f.H > sommitaMin(f.X, f.X + f.B) + TolleranzaApert)
            return rifiuta(CodAperturaFuoriParete, static_cast<int>(i));
    }
    // Spans along the wall of the openings, those that overlap joined (one
    // opening over another shares its piers).
    struct TCampataApert {
        double a, b;
        std::vector<int> fori;
    };
    std::vector<int> ordine(fori.size());
    for (std::size_t i = 0; i < ordine.size(); ++i)
        ordine[i] = static_cast<int>(i);
    std::sort(ordine.begin(), ordine.end(), [&](int p, int q) { return fori[p].X < fori[q].X; });
    std::vector<TCampataApert> campate;
    for (int i : ordine) {
        const auto& f = fori[static_cast<std::size_t>(i)];
        if (!campate.empty() && f.X < campate.back().b - TolleranzaApert) {
            campate.back().b = std::max(campate.back().b, f.X + f.B);
            campate.back().fori.push_back(i);
        } else
            campate.push_back({f.X, f.X + f.B, {i}});
    }
    // Piers between the spans and the ends: free from the lowest bottom to
    // the highest top of the openings beside them.
    double inizio = 0;
    for (std::size_t k = 0; k <= campate.size(); ++k) {
        const double fine = k < campate.size() ? campate[k].a : L;
        if (fine - inizio < LarghezzaMinimaMaschioApert) {
            const int foro = k < campate.size() ? campate[k].fori.front()
                             : campate.empty()  ? -1
                                                : campate[k - 1].fori.front();
            return rifiuta(CodMaschioLarghezzaNulla, foro);
        }
        TMaschioAperture m;
        m.Da = inizio;
        m.A = fine;
        m.ZBase = H;
        m.ZTesta = 0;
        for (std::size_t j : {k - 1, k})
            if (j < campate.size())
                for (int i : campate[j].fori) {
                    m.ZBase = std::min(m.ZBase, fori[static_cast<std::size_t>(i)].Z);
                    m.ZTesta = std::max(m.ZTesta, fori[static_cast<std::size_t>(i)].Z + fori[static_cast<std::size_t>(i)].H);
                }
        if (campate.empty()) {
            m.ZBase = 0;
            m.ZTesta = sommitaMin(0, L);
        }
        g.Maschi.push_back(m);
        if (k < campate.size())
            inizio = campate[k].b;
    }
    // Lintels: over each opening up to the next opening above it or the
    // top, under it down to the next below or the base.
    for (std::size_t i = 0; i < fori.size(); ++i) {
        const auto& f = fori[i];
        double sopra = sommitaMin(f.X, f.X + f.B), sotto = 0;
        for (std::size_t j = 0; j < fori.size(); ++j) {
            const auto& o = fori[j];
            if (j == i || o.X >= f.X + f.B - TolleranzaApert || o.X + o.B <= f.X + TolleranzaApert)
                continue;
            if (o.Z >= f.Z + f.H - TolleranzaApert)
                sopra = std::min(sopra, o.Z);
            else if (o.Z + o.H <= f.Z + TolleranzaApert)
                sotto = std::max(sotto, o.Z + o.H);
        }
        if (sopra - (f.Z + f.H) > TolleranzaApert)
            g.Travi.push_back({f.X, f.X + f.B, f.Z + f.H, sopra, true, static_cast<int>(i)});
        // Under an opening the strip down to another opening below is the
        // same piece as the latter's lintel over it: counted once.
        if (f.Z - sotto > TolleranzaApert && sotto <= TolleranzaApert)
            g.Travi.push_back({f.X, f.X + f.B, 0, f.Z, false, static_cast<int>(i)});
    }
    return g;
}

double InizioPareteDaFilo(const checkdata::TParete& parete)
{
    // The model wall's start is the record's start unless the run turned
    // it round.
    const bool dritto = parete.Elem.NonInvert.size() < 2 || parete.Elem.NonInvert[1] != 0;
    const uint8_t natura = dritto ? parete.NatPilIn : parete.NatPilFi;
    const double con = parete.NewVer ? (dritto ? parete.ConIn : parete.ConFi)
                                     : (dritto ? parete.ConIn3D : parete.ConFi3D);
    if (parete.Mater != checkdata::MatCA ||
        (natura != checkdata::NP_PilCa && natura != checkdata::NP_PilM) || !std::isfinite(con) || !(con > 0))
        return 0;
    return con / 2;
}

std::vector<TForoParete> ForiPareteAperture(const checkdata::TParete& parete, const nubrel::TMur& muro)
{
    const double inizio = InizioPareteDaFilo(parete);
    std::vector<TForoParete> fori;
    for (int i = 1; i <= std::min<int>(muro.NumFori, nubrel::TMur::MaxFori); ++i)
        fori.push_back({muro.Fori[i].X - inizio, muro.Fori[i].Z, muro.Fori[i].B, muro.Fori[i].H});
    return fori;
}

std::vector<TPezzoMaschio> PezziPareteAperture(const nubrel::TMur& muro, const TGeometriaAperture& g, double inizio)
{
    std::vector<TPezzoMaschio> v;
    const std::array<float, 3> p1{muro.X1, muro.Y1, muro.Z1}, p2{muro.X2, muro.Y2, muro.Z1};
    const double lunghezza = std::hypot(double(muro.X2) - muro.X1, double(muro.Y2) - muro.Y1);
    for (std::size_t k = 0; k < g.Maschi.size(); ++k) {
        const auto& m = g.Maschi[k];
        const double da = k == 0 ? std::min(0.0, m.Da + inizio) : m.Da + inizio;
        const double a = k + 1 == g.Maschi.size() ? std::max(lunghezza, m.A + inizio) : m.A + inizio;
        v.push_back({p1, p2, da, a, m.ZBase, m.ZTesta, false});
    }
    for (const auto& t : g.Travi)
        v.push_back({p1, p2, t.Da + inizio, t.A + inizio, t.ZBase, t.ZTesta, true});
    return v;
}

// ---- the wall

namespace {

void ScriviTraveApert(uint8_t* e, std::size_t o, const TTraveAperture& t, const TRisultatoTraveAperture& r)
{
    using namespace PezzoTraveAperture;
    e[o + Tipo] = MarcaTrave;
    e[o + Accoppiamento] = r.Accoppiamento ? 1 : 0;
    e[o + FiLong] = r.FiLongitudinali;
    e[o + FiStaffe] = r.FiStaffe;
    e[o + FiDiag] = r.FiDiagonali;
    e[o + NumLong] = static_cast<uint8_t>(std::clamp(r.NumLongitudinali, 0, 255));
    e[o + BarreDiag] = static_cast<uint8_t>(std::clamp(r.BarreDiagonale, 0, 255));
    ScriviSingleApert(e, o + MEd, r.MEd);
    ScriviSingleApert(e, o + MRd, r.MRd);
    ScriviSingleApert(e, o + CoeffFless, r.CoeffFlessione);
    ScriviSingleApert(e, o + VEd, r.VEd);
    ScriviSingleApert(e, o + VRd, r.VRd);
    ScriviSingleApert(e, o + VRds, r.VRds);
    ScriviSingleApert(e, o + VRcd, r.VRcd);
    ScriviSingleApert(e, o + CoeffTaglio, r.CoeffTaglio);
    ScriviSingleApert(e, o + PassoStaffe, r.PassoStaffe);
    ScriviSingleApert(e, o + AreaLong, r.AreaLongitudinali);
    ScriviSingleApert(e, o + Luce, t.Luce());
    ScriviSingleApert(e, o + Altezza, t.Altezza());
    ScriviSingleApert(e, o + Da, t.Da);
    ScriviSingleApert(e, o + ZBase, t.ZBase);
    ScriviSingleApert(e, o + VEdAnalisi, r.VEdAnalisi);
    ScriviSingleApert(e, o + VEdGerarchia, r.VEdGerarchia);
    // The cages as the sheet lays them and their hoops.
    e[o + FiStaffeGabbia] = r.Accoppiamento ? r.FiStaffeGabbia : 0;
    const long larghezza =
        r.Accoppiamento && std::isfinite(r.LarghezzaGabbia) ? std::lround(std::clamp(r.LarghezzaGabbia, 0.0, 655.35) * 100) : 0;
    e[o + LarghezzaGabbia] = static_cast<uint8_t>(larghezza & 0xFF);
    e[o + LarghezzaGabbia + 1] = static_cast<uint8_t>((larghezza >> 8) & 0xFF);
    ScriviSingleApert(e, o + PassoStaffeGabbia, r.Accoppiamento ? r.PassoStaffeGabbia : 0);
    ScriviSingleApert(e, o + AltezzaGabbia, r.Accoppiamento ? r.AltezzaGabbia : 0);
    ScriviSingleApert(e, o + SenoDiagonali, r.Accoppiamento ? r.SenoDiagonali : 0);
    // A block lintel (never a coupling beam): its block in the cages' place.
    e[o + BarreCorso] = 0;
    if (!r.Accoppiamento && r.Blocco.Presente()) {
        e[o + BarreCorso] = static_cast<uint8_t>(r.Blocco.Barre);
        ScriviSingleApert(e, o + CorsoBlocchi, r.Blocco.Corso);
        ScriviSingleApert(e, o + SpessoreBlocchi, r.Blocco.Spessore);
    }
}

} // namespace

TGabbieTraveAperture GabbieTraveDaRecord(const uint8_t* e)
{
    using namespace PezzoTraveAperture;
    TGabbieTraveAperture g;
    if (e[Tipo] != MarcaTrave || e[Accoppiamento] == 0)
        return g;
    auto single = [&](std::size_t k) {
        float f = 0;
        std::memcpy(&f, e + k, sizeof f);
        return std::isfinite(f) ? static_cast<double>(f) : 0.0;
    };
    g.FiStaffe = e[FiStaffeGabbia];
    g.Larghezza = (e[LarghezzaGabbia] | (e[LarghezzaGabbia + 1] << 8)) / 100.0;
    g.Passo = single(PassoStaffeGabbia);
    g.Altezza = single(AltezzaGabbia);
    g.Seno = single(SenoDiagonali);
    return g;
}

TBloccoTraveAperture BloccoTraveAperture(const TGeometriaBloccoCassero& g)
{
    return {g.Barre, g.Corso, g.SpessoreTravi()};
}

TBloccoTraveAperture BloccoTraveDaRecord(const uint8_t* e)
{
    using namespace PezzoTraveAperture;
    TBloccoTraveAperture b;
    if (e[Tipo] != MarcaTrave || e[Accoppiamento] != 0 || (e[BarreCorso] != 1 && e[BarreCorso] != 2))
        return b;
    float s = 0, t = 0;
    std::memcpy(&s, e + CorsoBlocchi, sizeof s);
    std::memcpy(&t, e + SpessoreBlocchi, sizeof t);
    if (!std::isfinite(s) || !std::isfinite(t))
        return b;
    b = {e[BarreCorso], s, t};
    return b.Presente() ? b : TBloccoTraveAperture{};
}

TBloccoTraveAperture BloccoTrave(const uint8_t* e, const TGeometriaBloccoCassero* blocco)
{
    const TBloccoTraveAperture b = BloccoTraveDaRecord(e);
    if (b.Presente() || !blocco)
        return b;
    return BloccoTraveAperture(*blocco);
}

TFerriLongitudinaliTrave FerriLongitudinaliTrave(const uint8_t* e, const TGeometriaBloccoCassero* blocco)
{
    using namespace PezzoTraveAperture;
    TFerriLongitudinaliTrave f;
    const int n = e[Tipo] == MarcaTrave ? e[NumLong] : 0;
    const TBloccoTraveAperture b = BloccoTrave(e, blocco);
    if (!b.Presente()) {
        f.Righe = n > 0 ? 2 : 0;
        f.PerRiga = n;
        return f;
    }
    float h = 0;
    std::memcpy(&h, e + Altezza, sizeof h);
    const double H = h, s = b.Corso;
    const int perCorso = b.Barre == 1 ? 1 : 2;
    f.PerRiga = perCorso;
    f.Righe = n / perCorso;
    // The courses SezioneTraveBlocchiCassero lays over the height.
    constexpr double tol = 1e-9;
    int corsi = 0;
    if (std::isfinite(H) && H > 0 && s > 0)
        corsi = s >= H - tol ? 1 : std::max(2, static_cast<int>(std::ceil(H / s - tol)));
    f.Coerente = n > 0 && n % perCorso == 0 && f.Righe == corsi;
    if (!f.Coerente)
        return f;
    const double c0 = (H - (corsi - 1) * s) / 2;
    for (int i = 0; i < corsi; ++i)
        f.Quote.push_back(c0 + i * s);
    return f;
}

namespace {

std::string NomePareteApert(const checkdata::TParete& p)
{
    return "Parete " + std::to_string(p.Ni) + "-" + std::to_string(p.Nf) + " p." + std::to_string(p.Piano);
}

} // namespace

double AsseNeutroMaschioApert(const TDatiPareteCA& d, const TSollSezionePareteCA& s)
{
    if (!(d.FiVerticali > 0) || !(d.PassoVerticali > 0) || !(d.L > 0) || !(d.t > 0) || std::fabs(s.M) == 0)
        return 0.0;
    if (!d.PosizioniVerticali.empty()) {
        // The rows laid (a pier's confined ends and web): the depth of the
        // axial force with the smaller factor.
        const auto sez = SezioneBandePareteCA(d, false);
        double x = 0, cfMin = 0;
        bool primo = true;
        for (double N : {s.N1, s.N2}) {
            quarnet::TRisultatoFlessione r;
            quarnet::VerSez_FlexCompRetta_B(N, std::fabs(s.M), d.EpsC2, d.EpsCu, d.Es, d.EpsUd, d.fcd, d.fyd, 1.0,
                                            sez, 1.0, false, r);
            if (r.Esito != quarnet::EsitoSezioneOk || !std::isfinite(r.CoeffSicurezza) || !std::isfinite(r.x))
                continue;
            if (primo || r.CoeffSicurezza < cfMin) {
                cfMin = r.CoeffSicurezza;
                x = r.x;
                primo = false;
            }
        }
        return x;
    }
    TInputSezioneParete in;
    in.N1 = static_cast<float>(s.N1);
    in.N2 = static_cast<float>(s.N2);
    in.M1 = static_cast<float>(std::fabs(s.M));
    in.M2 = 0;
    in.AsMin = static_cast<float>(0.002 * d.L * d.t);
    in.AsMax = static_cast<float>(0.04 * d.L * d.t);
    in.FiMin1 = in.FiMax1 = d.FiVerticali;
    in.K0_1 = in.KMax1 = 2;
    in.c = static_cast<float>(AffondamentoVerticaliPareteCA(d, d.FiVerticali));
    in.sMax = static_cast<float>(d.PassoVerticali);
    SezioneMaterialiPareteCA(d, in);
    uint8_t blocco[124] = {};
    VerificaSezionePareteCA(in, blocco);
    auto single = [&](std::size_t o) {
        float f = 0;
        std::memcpy(&f, blocco + o, 4);
        return static_cast<double>(f);
    };
    const std::size_t gov =
        single(SezParete::Verifica + SezParete::Coeff) < single(SezParete::Coeff) ? SezParete::Verifica : 0;
    const double x = single(gov + SezParete::Asse);
    return std::isfinite(x) ? x : 0.0;
}

namespace {

// The block and the materials of a block-formwork pier or lintel.
template <class T>
void MaterialiCassApert(const TDatiPareteCA& d, const TGeometriaBloccoCassero& g, T& x)
{
    x.Blocco = g;
    x.fck = d.fck;
    x.fcd = d.fcd;
    x.fyd = d.fyd;
    x.Es = d.Es;
    x.EpsC2 = d.EpsC2;
    x.EpsCu = d.EpsCu;
    x.EpsUd = d.EpsUd;
}

// A block-formwork lintel end's result in the lintel's terms: its course
// bars as longitudinal bars, the cores' bars as its links.
TRisultatoTraveAperture TraveDaCasseroApert(const TDatiTraveCassero& dc, const TRisultatoEstremoTraveCassero& o)
{
    TRisultatoTraveAperture r;
    r.CodDati = o.CodDati;
    r.MEd = o.MSd;
    r.VEd = o.VSd;
    r.VEdAnalisi = o.VSdAnalisi;
    r.VEdGerarchia = o.VSdGerarchia;
    r.d = o.d;
    r.FiLongitudinali = dc.FiOrizzontali;
    r.NumLongitudinali = o.As > 0 ? static_cast<int>(std::lround(o.As / AreaBarraApert(dc.FiOrizzontali))) : 0;
    r.AreaLongitudinali = o.As;
    r.MRd = o.MResd;
    r.CoeffFlessione = o.FS_Flex;
    r.FiStaffe = dc.FiVerticali;
    r.PassoStaffe = dc.PassoVerticali;
    r.CotTeta = o.CotTeta;
    r.VRds = o.VRds;
    r.VRcd = o.VRdmax;
    r.VLimiteCls = o.VRdc;
    r.VRd = o.VResd;
    r.CoeffTaglio = o.FS_Tg;
    r.Blocco = BloccoTraveAperture(dc.Blocco);
    // The rule the lintel's design raised its bars by.
    if (o.CodDati == 0)
        r.Codice = CodiceEstremoTraveCassero(o);
    return r;
}

// The pier's designed bars beside a section's results (offsets in
// `PezzoMaschioAperture`).
void ScriviProgettoMaschioApert(uint8_t* e, std::size_t o, const TRisultatoProgettoMaschioAperture& p, std::size_t k)
{
    using namespace PezzoMaschioAperture;
    e[o + Marca] = MarcaMaschio;
    e[o + FiOrizz] = p.Taglio.FiOrizzontali;
    e[o + FiIncl] = p.Taglio.Inclinate.FiBarreFascio;
    e[o + BarreFascio] = p.Taglio.Inclinate.NumBarreFascio;
    e[o + FiLegature] = p.Legature.Diametro;
    e[o + LegatureMq] = p.Legature.NumeroAlMq;
    e[o + CodLimiti] = p.CodLimiti;
    e[o + CodLegature] = p.Legature.CodNumero != 0 ? p.Legature.CodNumero : p.Legature.CodDiametro;
    ScriviSingleApert(e, o + PassoOrizz, p.Taglio.PassoOrizzontali);
    ScriviSingleApert(e, o + AngoloIncl, p.Taglio.Inclinate.Angolo);
    const auto& t = p.Taglio.Sezioni[k];
    ScriviSingleApert(e, o + Vdd, t.Vdd);
    ScriviSingleApert(e, o + Vid, t.Vid);
    ScriviSingleApert(e, o + Vfd, t.Vfd);
    ScriviSingleApert(e, o + PassoConfinato, p.Legature.PassoZonaConfinata);
    ScriviSingleApert(e, o + LungConfinata, p.Legature.LunghezzaConfinata);
    ScriviSingleApert(e, o + Rapporto, p.Rapporto);
    ScriviSingleApert(e, o + RapportoMin, p.RapportoMinimo);
    ScriviSingleApert(e, o + Eps, p.Eps);
    e[o + CodDutt] = p.Duttilita.Codice;
    e[o + DuttilitaEseguita] = p.DuttilitaEseguita ? 1 : 0;
    e[o + FiStaffeDutt] = p.Duttilita.FiStaffe;
    ScriviSingleApert(e, o + PassoDutt, p.Duttilita.Passo);
    ScriviSingleApert(e, o + AlfaOmega, p.Duttilita.AlfaOmega);
    ScriviSingleApert(e, o + RichiestoDutt, p.Duttilita.Richiesto);
    ScriviSingleApert(e, o + MuPhi, p.Duttilita.MuPhi);
}

} // namespace

void ScriviDuttilitaMaschioAperture(uint8_t* e, const TRisultatoProgettoMaschioAperture& p, double t)
{
    if (!p.CurvaturaEseguita && !p.DuttilitaEseguita)
        return;
    ScriviDuttilitaElementoPareteCA(p.CurvaturaEseguita ? &p.Curvatura : nullptr,
                                    p.DuttilitaEseguita ? &p.Duttilita : nullptr, t, nullptr, nullptr, e);
    if (p.CurvaturaEseguita)
        e[checkdata::TDatiOut_Elem::ByteRisProgEtVer + ElemPareteCA::CodDuttConf] = p.CodCurvatura;
}

namespace {

// A pier section's damage-state and service outcome: every check asked
// was made and passed.
bool EsercizioMaschioSoddisfatto(const TRisultatoPareteAperture& R, std::size_t k)
{
    if (k >= R.Esercizio.size())
        return true;
    for (const auto& r : R.Esercizio[k])
        if (!r.Verificata())
            return false;
    if (!R.LimitiEsercizio.Sld)
        return true;
    return k < R.SldFatta.size() && R.SldFatta[k] && k < R.Sld.size() && R.Sld[k].CodFlessione == 0 &&
           R.Sld[k].CodDati == 0 && R.Sld[k].CodTaglio == 0;
}

// A piece entry of the regular-wall block (1,124 bytes) gets the damage
// state and service of its two sections: per combination kind the
// governing section's stress block and crack block, with their codes and
// run flags where a regular wall keeps them (PezzoPareteCA); the damage
// state's codes, the first failing (or not made) of the two sections'.
void EsercizioPezzoRegolareApert(const std::array<TEsitoEsercizioMaschio, 3>& a,
                                 const std::array<TEsitoEsercizioMaschio, 3>& b, const TStatoSldAperture& sa,
                                 const TStatoSldAperture& sb, uint8_t* e)
{
    namespace E = ElemPareteCA;
    namespace X = EsercizioMaschioAperture;
    const auto gt = EsercizioGovernantePezzoAperture(a, b, false);
    const auto gf = EsercizioGovernantePezzoAperture(a, b, true);
    TStatoSldAperture st = sa;
    if (sa.Fatta && sa.CodFlessione == 0 && sa.CodTaglio == 0)
        st = sb;
    st.Fatta = sa.Fatta && sb.Fatta;
    st.TaglioFatto = sa.TaglioFatto || sb.TaglioFatto;
    checkdata::TDatiOut_Elem et{}, ef{};
    ScriviEsercizioAperture(gt, st, et.data());
    ScriviEsercizioAperture(gf, st, ef.data());
    std::memcpy(e + PezzoPareteCA::TensioniSle, et.data() + E::TE_R, 3 * 40);
    std::memcpy(e + PezzoPareteCA::FessureSle, ef.data() + E::Fess_R, 3 * 28);
    uint8_t* eff = e + PezzoPareteCA::Effettuate;
    for (std::size_t c = 0; c < 3; ++c) {
        eff[E::EffTens + c] = et.data()[E::Effettuate + E::EffTens + c];
        eff[E::EffFess + c] = ef.data()[E::Effettuate + E::EffFess + c];
        e[PezzoPareteCA::CodTensioniSle + c] = et.data()[X::Base + X::CodTens + c];
        e[PezzoPareteCA::CodFessureSle + c] = ef.data()[X::Base + X::CodFess + c];
    }
    eff[E::EffSld] = et.data()[E::Effettuate + E::EffSld];
    eff[E::EffTaglioSld] = et.data()[E::Effettuate + E::EffTaglioSld];
    e[PezzoMaschioAperture::CodSldRegolare] = et.data()[X::Base + X::CodSld];
    e[PezzoMaschioAperture::CodTaglioSldRegolare] =
        et.data()[checkdata::TDatiOut_Elem::ByteRisProgEtVer + ByteProgParete::TaglioSld];
}

// A lintel end's damage-state outcome as its element result keeps it:
// bending (with a data code) under CodMaschioSld, the shear code its own.
TStatoSldAperture StatoSldTraveApert(const TRisultatoPareteAperture& R, std::size_t k)
{
    TStatoSldAperture st;
    st.Chiesta = R.LimitiEsercizio.Sld;
    st.Fatta = k < R.SldTraviFatta.size() && R.SldTraviFatta[k] && k < R.SldTravi.size();
    if (!st.Fatta)
        return st;
    const auto& r = R.SldTravi[k];
    st.TaglioFatto = r.CodDati == 0;
    st.CodFlessione = r.CodDati != 0 || r.Codice == CodTraveFlessione || r.Codice == CodTraveFlessioneTaglio
                          ? CodMaschioSld
                          : 0;
    st.CodTaglio = r.Codice == CodTraveTaglio || r.Codice == CodTraveDiagonali || r.Codice == CodTraveFlessioneTaglio
                       ? (r.Codice == CodTraveFlessioneTaglio ? CodTraveTaglio : r.Codice)
                       : 0;
    return st;
}

// A lintel end's damage-state and service outcome: every check asked was
// made and passed.
bool EsercizioTraveSoddisfatto(const TRisultatoPareteAperture& R, std::size_t k)
{
    if (k < R.EsercizioTravi.size())
        for (const auto& r : R.EsercizioTravi[k])
            if (!r.Verificata())
                return false;
    if (!R.LimitiEsercizio.Sld || R.EsercizioTravi.empty())
        return true;
    return k < R.SldTraviFatta.size() && R.SldTraviFatta[k] && R.SldTravi[k].Verificata();
}

// The forces of every pier section in one damage or service family, as
// the ultimate ones are read; a section without rows, or with a value
// that is not a number, has none (`presenti` false). The first `maschi`
// pieces are the piers.
void SollecitazioniFamigliaApert(const TContestoPareti& c, const checkdata::TParete& parete, int gruppo,
                                 const std::vector<TPezzoMaschio>& pezzi, std::size_t maschi,
                                 corlin::TTipoVerifica tipo, std::vector<TSollSezionePareteCA>& soll,
                                 std::vector<bool>& presenti)
{
    const std::size_t n = 2 * pezzi.size();
    soll.assign(n, {});
    presenti.assign(n, false);
    TMatriceSollMaschio mm;
    c.Sollecitazioni->SollecitazioniPezzi(gruppo, pezzi, tipo, false, mm);
    if (mm.size() != n)
        return;
    const auto& dg = c.Modello->DatiGenModello.StrutturaDatiGenerali;
    if (parete.Piano <= nubrel::MaxPiani)
        checkdata::AmplificaMatriceSollecitazioni(dg.Piani[parete.Piano].IncrementoAzioni, mm);
    for (std::size_t k = 0; k < n; ++k) {
        bool righe = false;
        for (std::size_t r = 1; r < mm[k].size(); ++r)
            righe = righe || mm[k][r].size() >= 6;
        if (righe && SollecitazioniSezionePareteCA(mm[k], 0.0, soll[k]))
            presenti[k] = true;
    }
    // The user's neglect of the walls' axial tension is the piers' (the
    // first cuts); the lintels' keep theirs.
    if (TrascuraTrazionePareteCA(c.Preferenze))
        for (std::size_t k = 0; k < 2 * maschi && k < n; ++k)
            if (presenti[k])
                TrascuraTrazioneSezionePareteCA(soll[k]);
}

// A lintel's section and materials, those of its wall: width the wall's
// thickness, depth the lintel's height.
TDatiTraveAperture SezioneTraveApert(const TDatiPareteCA& d, const TTraveAperture& tr)
{
    TDatiTraveAperture dt;
    dt.b = d.t;
    dt.h = tr.Altezza();
    dt.Luce = tr.Luce();
    dt.Copriferro = d.Copriferro;
    dt.fck = d.fck;
    dt.fcd = d.fcd;
    dt.fyd = d.fyd;
    dt.fcdFragile = d.fcdFragile;
    dt.fydFragile = d.fydFragile;
    dt.fyk = d.fyk > 0 ? d.fyk : d.fyd * 1.15;
    dt.Classe = d.Classe;
    dt.Normativa = d.Normativa;
    dt.LimiteElastico = LimiteElasticoPareteCA(d);
    dt.Es = d.Es;
    dt.EpsC2 = d.EpsC2;
    dt.EpsCu = d.EpsCu;
    dt.EpsUd = d.EpsUd;
    return dt;
}

// A lintel's data for one end's check, with the other end's axial forces
// its capacity shear takes.
TDatiTraveAperture TraveAltroEstremoApert(TDatiTraveAperture dt, const TSollTraveAperture& altro)
{
    dt.NAltroEstremo1 = altro.N1;
    dt.NAltroEstremo2 = altro.N2;
    return dt;
}

// The damage-state and service checks of the piers with the bars the
// ultimate check laid; false when one fails or is not made.
bool EsercizioMaschiApert(const TContestoPareti& c, const checkdata::TParete& parete, const nubrel::TMur& muro,
                          const TDatiPareteCA& d, int gruppo, const std::vector<TPezzoMaschio>& pezzi,
                          const std::vector<double>& spessoreCass, bool cassero, const TGeometriaBloccoCassero& geoCass,
                          TRisultatoPareteAperture& R,
                          const std::function<void(const std::string&, uint8_t)>& messaggio)
{
    const auto& m = *c.Modello;
    double Ecm = 0, fctm = 0;
    ClsEsercizioPareteCA(m, muro.NumMateriale, Ecm, fctm);
    const double fyk = d.fyk > 0 ? d.fyk : d.fyd * 1.15;
    R.LimitiEsercizio = LimitiEsercizioAperture(c.Preferenze, d.fck, fyk, Ecm, fctm);
    const auto& lim = R.LimitiEsercizio;
    if (!lim.Sld && !lim.AlcunaEsercizio())
        return true;
    const auto& g = R.Geometria;
    const std::size_t nSez = 2 * g.Maschi.size();
    if (R.Maschi.size() != nSez)
        return true;
    R.Esercizio.assign(nSez, {});
    R.Sld.assign(lim.Sld ? nSez : 0, {});
    R.SldFatta.assign(lim.Sld ? nSez : 0, false);
    const std::size_t nTravi = R.Travi.size() == 2 * g.Travi.size() ? R.Travi.size() : 0;
    R.EsercizioTravi.assign(nTravi, {});
    R.SldTravi.assign(lim.Sld ? nTravi : 0, {});
    R.SldTraviFatta.assign(lim.Sld ? nTravi : 0, false);
    const std::size_t baseTravi = nSez;
    // A block-formwork lintel's data with the course bars its design laid.
    auto datiTraveCass = [&](std::size_t j) {
        TDatiTraveCassero dc;
        MaterialiCassApert(d, geoCass, dc);
        dc.FiOrizzontali = R.Travi[2 * j].FiLongitudinali;
        dc.FiVerticali = R.Travi[2 * j].FiStaffe;
        dc.PassoVerticali = R.Travi[2 * j].PassoStaffe;
        return dc;
    };
    bool esito = true;
    // The damage state: the pier sections with their bars under the
    // elastic members' rules (NTC 2018 §7.3.6.1).
    const char classeSld = d.Normativa == vantor::TNormativa::Eurocodici ? 'L' : 'N';
    if (lim.Sld) {
        std::vector<TSollSezionePareteCA> sld;
        std::vector<bool> pres;
        SollecitazioniFamigliaApert(c, parete, gruppo, pezzi, g.Maschi.size(), corlin::TV_SLD, sld, pres);
        for (std::size_t i = 0; i < g.Maschi.size(); ++i) {
            const auto& mm = g.Maschi[i];
            for (std::size_t k = 0; k < 2; ++k) {
                const std::size_t j = 2 * i + k;
                const auto& ru = R.Maschi[j];
                sld[j].z = k == 0 ? mm.ZBase : mm.ZTesta;
                if (!pres[j] || ru.CodDati != 0 || ru.FiVerticali == 0)
                    continue;
                TRisultatoSezionePareteCA rs;
                if (cassero) {
                    // The block pier's design at the damage-state forces: the
                    // bars laid pass when it asks no larger diameter than
                    // theirs (the same cores hold them).
                    TDatiMaschioCassero dm;
                    MaterialiCassApert(d, geoCass, dm);
                    dm.Lw = d.L;
                    dm.Da = mm.Da;
                    dm.A = mm.A;
                    dm.Normativa = d.Normativa;
                    dm.Classe = classeSld;
                    dm.VerificaTaglio = false;
                    std::array<TSollSezionePareteCA, 2> ss{sld[2 * i], sld[2 * i + 1]};
                    if (!pres[2 * i] || !pres[2 * i + 1])
                        ss[k == 0 ? 1 : 0] = sld[j];
                    const TRisultatoMaschioCassero rc = VerificaMaschioCassero(dm, ss);
                    const auto& sc = rc.Sezioni[k];
                    rs.z = sld[j].z;
                    rs.CodDati = rc.CodDati;
                    rs.CodFlessione = sc.CodFlessione != 0 || rc.FiVerticali > ru.FiVerticali ? CodMaschioSld : 0;
                    rs.NEd = sc.NEd;
                    rs.MEd = sc.MEd;
                    rs.NRd = sc.NRd;
                    rs.MRd = sc.MRd;
                    rs.CoeffFlessione = sc.CoeffFlessione;
                    rs.CoeffFuoriPiano = sc.CoeffFuoriPiano;
                    rs.MRdFuoriPiano = sc.MRdFuoriPiano;
                    SogliaFlessioneMaschioApert(rs, CodMaschioSld);
                    rs.FiVerticali = ru.FiVerticali;
                    rs.RigheVerticali = ru.RigheVerticali;
                    rs.PassoVerticali = ru.PassoVerticali;
                    rs.AreaVerticali = ru.AreaVerticali;
                    rs.FiOrizzontali = ru.FiOrizzontali;
                    rs.PassoOrizzontali = ru.PassoOrizzontali;
                } else {
                    TDatiPareteCA dp = d;
                    dp.L = mm.L();
                    dp.Classe = classeSld;
                    dp.StatoLimiteDanno = true;
                    dp.FiVerticali = ru.FiVerticali;
                    // As the ultimate re-check: a hair over the spacing so
                    // that the rows survive single precision.
                    dp.PassoVerticali = ru.PassoVerticali * (1 + 1e-5);
                    dp.FiOrizzontali = ru.FiOrizzontali;
                    dp.PassoOrizzontali = ru.PassoOrizzontali;
                    dp.VerificaTaglio = d.VerificaTaglio && ru.FiOrizzontali > 0 && ru.PassoOrizzontali > 0;
                    // A pier with confined ends: its rows as laid.
                    if (i < R.Progetto.size() && R.Progetto[i].Bande.Presenti())
                        DatiBandeAperture(R.Progetto[i].Bande, dp);
                    rs = VerificaSezionePezzoPareteCA(dp, sld[j]);
                    if (rs.CodFlessione != 0)
                        rs.CodFlessione = CodMaschioSld;
                    SogliaFlessioneMaschioApert(rs, CodMaschioSld);
                }
                R.Sld[j] = rs;
                R.SldFatta[j] = true;
            }
        }
        // The lintels at the damage-state forces with their laid bars.
        for (std::size_t j = 0; 2 * j < nTravi; ++j) {
            const auto& tr = g.Travi[j];
            const std::size_t i0 = baseTravi + 2 * j;
            if (cassero) {
                const TDatiTraveCassero dc = datiTraveCass(j);
                std::array<TEstremoTraveCassero, 2> es;
                for (std::size_t k = 0; k < 2; ++k)
                    if (pres[i0 + k])
                        es[k] = {tr.Altezza(), sld[i0 + k].N1, sld[i0 + k].V, sld[i0 + k].M, sld[i0 + k].N2};
                const TOutElem_T_Dur rc = VerificaTraveBlocchiCassero(dc, es);
                for (std::size_t k = 0; k < 2; ++k)
                    if (pres[i0 + k]) {
                        R.SldTravi[2 * j + k] = TraveDaCasseroApert(dc, rc.Estremi[k]);
                        R.SldTraviFatta[2 * j + k] = true;
                    }
            } else
                for (std::size_t k = 0; k < 2; ++k) {
                    if (!pres[i0 + k])
                        continue;
                    const auto& t = sld[i0 + k];
                    TSollTraveAperture se;
                    se.V = t.V;
                    se.N = std::max(std::fabs(t.N1), std::fabs(t.N2));
                    se.N1 = t.N1;
                    se.N2 = t.N2;
                    se.M = t.M;
                    R.SldTravi[2 * j + k] = VerificaTraveApertureArmata(SezioneTraveApert(d, tr), R.Travi[2 * j + k], se);
                    R.SldTraviFatta[2 * j + k] = true;
                }
        }
    }
    // Service: each section with its rows of bars.
    const corlin::TTipoVerifica tipi[3] = {corlin::TV_SLE_Rara, corlin::TV_SLE_Frequente,
                                           corlin::TV_SLE_QuasiPermanente};
    for (std::size_t f = 0; f < 3; ++f) {
        if (!lim.Richiesta(f))
            continue;
        std::vector<TSollSezionePareteCA> sle;
        std::vector<bool> pres;
        SollecitazioniFamigliaApert(c, parete, gruppo, pezzi, g.Maschi.size(), tipi[f], sle, pres);
        for (std::size_t i = 0; i < g.Maschi.size(); ++i) {
            const auto& mm = g.Maschi[i];
            for (std::size_t k = 0; k < 2; ++k) {
                const std::size_t j = 2 * i + k;
                const auto& ru = R.Maschi[j];
                TSezioneEsercizioMaschio sez;
                sez.L = mm.L();
                sez.Es = d.Es;
                sez.Fi = ru.FiVerticali;
                if (cassero) {
                    sez.t = spessoreCass[i];
                    sez.BarreRiga = geoCass.Barre;
                    // The bars' clear cover inside the core: 1.5 cm and
                    // the course bars (UPareteCassero.h).
                    sez.c = 1.5 + ru.FiOrizzontali / 10.0;
                    for (double y : PosizioniBarreCassero(geoCass, d.L, mm.Da, mm.A, ru.FiVerticali, ru.FiOrizzontali))
                        sez.Posizioni.push_back(y - mm.Da);
                } else {
                    sez.t = d.t;
                    // The crack crosses the vertical bars, inside the
                    // horizontal ones: their cover is the crack width's c
                    // (EN 1992-1-1 7.3.4 (7.11)), as in the walls without
                    // openings.
                    sez.c = d.Copriferro + ru.FiOrizzontali / 10.0;
                    sez.MomentoFuoriPiano = true;
                    sez.CopriferroFacce = d.Copriferro;
                    sez.FiOrizzontali = ru.FiOrizzontali;
                    if (i < R.Progetto.size() && R.Progetto[i].Bande.Presenti()) {
                        const auto& b = R.Progetto[i].Bande;
                        sez.Posizioni = b.Posizioni;
                        sez.Diametri.assign(b.Diametri.begin(), b.Diametri.end());
                    } else
                        sez.Posizioni = PosizioniUniformiMaschio(d.Copriferro + ru.FiOrizzontali / 10.0,
                                                                ru.FiVerticali, ru.PassoVerticali,
                                                                ru.RigheVerticali);
                }
                std::vector<TSollEsercizioPareteCA> comb;
                if (pres[j]) {
                    const double z = k == 0 ? mm.ZBase : mm.ZTesta;
                    for (double N : {sle[j].N1, sle[j].N2})
                        comb.push_back({z, N, sle[j].M, sle[j].MFuoriPiano});
                }
                R.Esercizio[j][f] = VerificaEsercizioMaschioAperture(sez, lim, f, comb);
            }
        }
        // The lintels bent in the wall's plane with their laid bars.
        for (std::size_t j = 0; 2 * j < nTravi; ++j) {
            const auto& tr = g.Travi[j];
            for (std::size_t k = 0; k < 2; ++k) {
                const std::size_t i = baseTravi + 2 * j + k;
                const auto& rt = R.Travi[2 * j + k];
                TSezioneEsercizioMaschio sez = cassero
                                                   ? SezioneEsercizioTraveCassero(geoCass, rt.FiLongitudinali, tr.Altezza())
                                                   : SezioneEsercizioTraveAperture(tr.Altezza(), d.t, rt);
                sez.Es = d.Es;
                std::vector<TSollEsercizioPareteCA> comb;
                if (pres[i])
                    for (double N : {sle[i].N1, sle[i].N2})
                        comb.push_back({0.0, N, sle[i].M, sle[i].MFuoriPiano});
                R.EsercizioTravi[2 * j + k][f] = VerificaEsercizioMaschioAperture(sez, lim, f, comb);
            }
        }
    }
    for (std::size_t i = 0; i < g.Maschi.size(); ++i)
        for (std::size_t k = 0; k < 2; ++k) {
            const std::size_t j = 2 * i + k;
            const std::string dove =
                ", maschio " + std::to_string(i + 1) + (k == 0 ? ", sezione inferiore" : ", sezione superiore");
            for (const auto& r : R.Esercizio[j]) {
                messaggio(dove, r.CodTensioni);
                if (r.CodFessure != r.CodTensioni || r.CodFessure != CodMaschioEsercizioNonEseguita)
                    messaggio(dove, r.CodFessure);
            }
            if (lim.Sld) {
                const bool fatta = R.SldFatta[j];
                messaggio(dove, !fatta ? CodMaschioEsercizioNonEseguita
                                       : (R.Sld[j].CodFlessione != 0 || R.Sld[j].CodDati != 0 ? CodMaschioSld : 0));
                if (fatta)
                    messaggio(dove + " (S.L.D.)", R.Sld[j].CodTaglio);
            }
            esito = esito && EsercizioMaschioSoddisfatto(R, j);
        }
    for (std::size_t j = 0; 2 * j < nTravi; ++j)
        for (std::size_t k = 0; k < 2; ++k) {
            const std::size_t i = 2 * j + k;
            const auto& tr = g.Travi[j];
            const std::string dove = std::string(tr.Sopra ? ", architrave sopra" : ", fascia sotto") +
                                     " l'apertura " + std::to_string(tr.Foro + 1) +
                                     (k == 0 ? ", estremo sinistro" : ", estremo destro");
            for (const auto& r : R.EsercizioTravi[i]) {
                messaggio(dove, r.CodTensioni);
                if (r.CodFessure != r.CodTensioni || r.CodFessure != CodMaschioEsercizioNonEseguita)
                    messaggio(dove, r.CodFessure);
            }
            if (lim.Sld) {
                const TStatoSldAperture st = StatoSldTraveApert(R, i);
                messaggio(dove, st.Fatta ? st.CodFlessione : CodMaschioEsercizioNonEseguita);
                if (st.Fatta && R.SldTravi[i].CodDati != 0)
                    messaggio(dove + " (S.L.D.)", R.SldTravi[i].CodDati);
                else if (st.Fatta)
                    messaggio(dove + " (S.L.D.)", st.CodTaglio);
            }
            esito = esito && EsercizioTraveSoddisfatto(R, i);
        }
    return esito;
}

// The heavier of two bar layouts, by area per length (diameter squared
// over spacing; a layout without spacing counts as none).
bool PiuPesanteApert(const checkdata::TDatiArm& a, const checkdata::TDatiArm& b)
{
    auto peso = [](const checkdata::TDatiArm& x) {
        return x.Interax > 0 ? double(x.DiametroProgetto) * x.DiametroProgetto / x.Interax : 0.0;
    };
    return peso(a) > peso(b);
}

// The wall record of one panel: the wall's own with the panel's piece
// alone, at its storey and height, and none of the wall's results (the
// panel's check writes its own).
checkdata::TParete PannelloApert(const checkdata::TParete& parete, int k, const nubrel::TMur& muro)
{
    checkdata::TParete p = parete;
    const auto& e = parete.Elem;
    const auto i = static_cast<std::size_t>(k);
    p.Elem.SettaLen(1);
    p.Elem.Id[1] = e.Id[i];
    p.Elem.Luci[1] = e.Luci[i];
    p.Elem.AlzoRad[1] = e.AlzoRad[i];
    p.Elem.NonInvert[1] = e.NonInvert[i];
    p.Elem.Nodi[1] = e.Nodi[i];
    p.Elem.Nodi[2] = e.Nodi[i + 1];
    p.Elem.Quote[1] = e.Quote[i];
    p.Elem.Quote[2] = e.Quote[i + 1];
    p.Piano = static_cast<uint8_t>(std::clamp<int32_t>(e.Id[i].LocPia, 0, 255));
    p.H = muro.Altezza;
    if (muro.Spessore > 0)
        p.Spess = muro.Spessore;
    p.New_Slu.Clear();
    p.New_Slc.Clear();
    p.New_Sld.Clear();
    return p;
}

// MRd/MEd at the base of a wall's first panel as its ultimate record
// holds it (0 for any other run, or without a record).
double RapportoBasePannelloApert(const checkdata::TParete* p, uint8_t inviluppoBase)
{
    return p != nullptr && inviluppoBase == corlin::TV_SLV ? RapportoMomentiBaseRecordParete(*p) : 0.0;
}

// A wall of the newer kind made of several panels one above another: each
// panel checked as the storey wall it is (its model wall, storey, forces,
// thickness and openings; the critical height from its own base), its
// records after those of the panel below, marked with its panel. The
// damage-state block, when a panel writes one, gets an entry for every
// ultimate entry of every panel: a panel that wrote none has its entries
// as not checked, never passed.
bool VerificaPannelliApert(const TContestoPareti& c, checkdata::TParete& parete, const TDatiPareteCA& d,
                           uint8_t InviluppoBase, std::vector<std::string>* messaggi, TRisultatoPareteAperture& R)
{
    checkdata::TPareteNew& nuovo = InviluppoBase == corlin::TV_SLC   ? parete.New_Slc
                                   : InviluppoBase == corlin::TV_SLV ? parete.New_Slu
                                                                     : parete.New_Sld;
    const bool bloccoSld = InviluppoBase != corlin::TV_SLD;
    std::vector<checkdata::TDatiOut_Elem> dop, dopSld;
    bool sld = false, sldOk = true, esitoGen = true, esito = true;
    checkdata::TDatiArm av{}, ao{};
    checkdata::TDatiArmLegature leg{};
    uint8_t nonLegati = 0;
    bool zonaConf = false;
    std::size_t pezzi = 0, maschi = 0, fori = 0;
    parete.Luci_M2 = {};
    parete.Posizioni_M2 = {};
    parete.PosizioniFori = {};
    // Each panel checked as the storey wall it is; `fiMin` and `passoMax`
    // the bounds the uniform bars of the wall set on its piers' vertical
    // bars (0: none).
    struct TPannelloApert {
        std::unique_ptr<checkdata::TParete> p;
        TRisultatoPareteAperture r;
        bool ok = false, cassero = false;
        double t = 0;
        std::vector<std::string> msg;
        // The bounds and the base's MRd/MEd it was last checked with.
        uint8_t FiMin = 0;
        double PassoMax = 0, RapportoBase = 0;
    };
    const int n = parete.Elem.Conta();
    std::vector<TPannelloApert> pannelli(static_cast<std::size_t>(std::max(n, 0)));
    // The panels above the first stand on the wall's base, the first
    // panel's: their shear amplification takes its MRd/MEd (NTC 2018
    // §7.4.4.5.1, EN 1998-1 5.5.2.4.1(7)), unless the record itself
    // stands above a base of its pile (then that base's, for every panel).
    const bool rapportoDellaPila = d.RapportoMomentiBase > 0 && std::isfinite(d.RapportoMomentiBase);
    double rapportoPrimo = 0;
    auto rapportoPannello = [&](std::size_t k) {
        return k == 0 || rapportoDellaPila ? d.RapportoMomentiBase : rapportoPrimo;
    };
    auto verificaPannello = [&](int k, double zPannello, uint8_t fiMin, double passoMax) {
        auto& pa = pannelli[static_cast<std::size_t>(k - 1)];
        pa.FiMin = fiMin;
        pa.PassoMax = passoMax;
        pa.RapportoBase = rapportoPannello(static_cast<std::size_t>(k - 1));
        const auto& id = parete.Elem.Id[static_cast<std::size_t>(k)];
        const nubrel::TMur muro = c.Modello->Muri.getMuro(id.LocNum, id.LocPia);
        pa.p = std::make_unique<checkdata::TParete>(PannelloApert(parete, k, muro));
        checkdata::TParete& pk = *pa.p;
        pa.r = TRisultatoPareteAperture{};
        pa.msg.clear();
        pa.cassero = PareteCassero(*c.Modello, muro);
        TDatiPareteCA dk = d;
        dk.RapportoMomentiBase = pa.RapportoBase;
        dk.t = pk.Spess > 0 ? pk.Spess : d.t;
        pa.t = dk.t;
        dk.FiVertMinUniforme = fiMin;
        dk.PassoVertMaxUniforme = passoMax;
        // The panel's own concrete; under an assessment the steel of the
        // bars found in it.
        CalcestruzzoPareteCA(*c.Modello, muro.NumMateriale, dk);
        if (c.Modello->DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento !=
            nubrel::TTipoCalcoloIndicatore::Progetto)
            AcciaiPareteCA(*c.Modello, c.Preferenze, pk.Piano, dk, AcciaioFerriMuroCA(*c.Modello, id.LocPia, id.LocNum));
        dk.AltezzaInterpiano = muro.Altezza;
        dk.Altezza_Critica = d.Altezza_Critica - zPannello;
        const int gruppo = muro.IndiceSef[0];
        pa.ok = false;
        if (gruppo <= 0) {
            // A panel the solver does not know: refused, with its code.
            checkdata::TPareteNew& nk = InviluppoBase == corlin::TV_SLC   ? pk.New_Slc
                                        : InviluppoBase == corlin::TV_SLV ? pk.New_Slu
                                                                          : pk.New_Sld;
            nk.Eseguita = true;
            nk.DatiVer.DOP.resize(1);
            uint8_t* e = nk.DatiVer.DOP[0].data();
            e[checkdata::TDatiOut_Elem::ByteRisProgEtVer + PezzoPareteCA::CodDati] = CodPareteCASenzaModello;
            e[checkdata::TDatiOut_Elem::EsitoV] = 0;
            nk.DatiVer.EsitoGen = false;
            pk.NumPezzi = 1;
            pa.msg.push_back(NomePareteApert(pk) + ": " + TestoCodicePareteAperture(CodPareteCASenzaModello));
        } else
            pa.ok = VerificaPareteCAAperture(c, pk, muro, dk, gruppo, InviluppoBase, &pa.msg, &pa.r);
        return muro.Altezza;
    };
    std::vector<double> zPannelli(pannelli.size(), 0.0);
    {
        double z = 0;
        for (int k = 1; k <= n; ++k) {
            zPannelli[static_cast<std::size_t>(k - 1)] = z;
            z += verificaPannello(k, z, 0, 0);
            if (k == 1)
                rapportoPrimo = RapportoBasePannelloApert(pannelli[0].p.get(), InviluppoBase);
        }
    }
    // Uniform bars over the wall's panels (the preferences' "uniform
    // diameters" and "uniform spacings"; a wall cast in blocks lays the
    // blocks' own): no panel's piers get vertical bars thinner than those
    // of a panel above it of the same thickness, and with uniform spacings
    // no pier's rows are farther apart than the closest rows of the wall.
    // Each panel whose bounds change is designed again within them, its
    // spacing made as large as its area and checks allow, until the bounds
    // hold still (a few rounds: a bound only rises, or only falls).
    const bool uniDiam = c.Preferenze && c.Preferenze->Slu.PareteCA.UniformaDiametri;
    const bool uniPasso = c.Preferenze && c.Preferenze->Slu.PareteCA.UniformaInterassi;
    const bool valutazione = c.Modello->DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento !=
                             nubrel::TTipoCalcoloIndicatore::Progetto;
    if (n >= 2 && !valutazione && d.FiVerticali == 0 && (uniDiam || uniPasso)) {
        // Per panel: its piers' largest diameter and closest rows (what it
        // gives the others), their least diameter and widest rows (whether
        // it keeps the bounds).
        const auto stato = [&](std::size_t k) {
            TStatoVerticaliElemento st;
            st.Dati.Spessore = pannelli[k].t;
            st.Dati.Cassero = pannelli[k].cassero;
            for (const auto& s : pannelli[k].r.Maschi)
                AggiungiVerticaliElemento(st, s.CodDati, s.FiVerticali, s.PassoVerticali);
            return st;
        };
        UniformaArmatureElementi(pannelli.size(), uniDiam, uniPasso, stato,
                                 [&](std::size_t k, uint8_t f, double sp) {
                                     verificaPannello(static_cast<int>(k) + 1, zPannelli[k], f, sp);
                                 });
    }
    // A round that laid the first panel again moved the base's ratio: a
    // panel above checked with the old one is checked once more, within
    // the bounds it holds.
    if (n >= 2 && !rapportoDellaPila) {
        rapportoPrimo = RapportoBasePannelloApert(pannelli[0].p.get(), InviluppoBase);
        for (std::size_t k = 1; k < pannelli.size(); ++k)
            if (pannelli[k].RapportoBase != rapportoPrimo)
                verificaPannello(static_cast<int>(k) + 1, zPannelli[k], pannelli[k].FiMin, pannelli[k].PassoMax);
    }
    for (int k = 1; k <= n; ++k) {
        auto& pa = pannelli[static_cast<std::size_t>(k - 1)];
        checkdata::TParete& pk = *pa.p;
        TRisultatoPareteAperture& rk = pa.r;
        const bool ok = pa.ok;
        if (messaggi)
            messaggi->insert(messaggi->end(), pa.msg.begin(), pa.msg.end());
        esito = esito && ok;
        const checkdata::TPareteNew& nk = InviluppoBase == corlin::TV_SLC   ? pk.New_Slc
                                          : InviluppoBase == corlin::TV_SLV ? pk.New_Slu
                                                                            : pk.New_Sld;
        auto righe = nk.DatiVer.DOP;
        esitoGen = esitoGen && nk.DatiVer.EsitoGen;
        // The panel's mark on each pier section and lintel end (the records
        // a refused panel writes are neither).
        const std::size_t nm = rk.Maschi.size(), nt = rk.Travi.size();
        const uint8_t marca = static_cast<uint8_t>(std::min(k - 1, 255));
        if (righe.size() == nm + nt) {
            for (std::size_t r = 0; r < nm; ++r)
                righe[r].data()[PezzoMaschioAperture::Base + PezzoMaschioAperture::Pannello] = marca;
            for (std::size_t r = nm; r < nm + nt; ++r)
                righe[r].data()[PezzoTraveAperture::Pannello] = marca;
        }
        if (bloccoSld && pk.New_Sld.Eseguita && pk.New_Sld.DatiVer.DOP.size() == righe.size()) {
            sld = true;
            dopSld.insert(dopSld.end(), pk.New_Sld.DatiVer.DOP.begin(), pk.New_Sld.DatiVer.DOP.end());
            sldOk = sldOk && pk.New_Sld.DatiVer.EsitoGen;
        } else if (bloccoSld) {
            for (std::size_t r = 0; r < righe.size(); ++r) {
                checkdata::TDatiOut_Elem e{};
                e.data()[checkdata::TDatiOut_Elem::ByteRisProgEtVer + PezzoPareteCA::CodDati] =
                    CodMaschioEsercizioNonEseguita;
                e.data()[checkdata::TDatiOut_Elem::EsitoV] = 0;
                dopSld.push_back(e);
            }
            sldOk = false;
        }
        dop.insert(dop.end(), righe.begin(), righe.end());
        pezzi += pk.NumPezzi;
        // The piers' lengths and places and the openings' places, as the
        // records list them: panel after panel (at most ten of each).
        for (const auto& m : rk.Geometria.Maschi) {
            if (maschi >= 10)
                break;
            parete.Luci_M2.Set<float>(4 * maschi, static_cast<float>(m.L()));
            parete.Posizioni_M2.Set<float>(4 * maschi, static_cast<float>(m.Da));
            ++maschi;
        }
        for (std::size_t i = 0; i < pk.NumFori_M2 && fori < 10; ++i, ++fori)
            parete.PosizioniFori.Set<float>(4 * fori, pk.PosizioniFori.Get<float>(4 * i));
        if (k == 1) {
            av = pk.Arm_Vert;
            ao = pk.Arm_Orizz;
            leg = pk.Arm_Legature;
            nonLegati = pk.NumFerriNonLegati;
        } else {
            if (PiuPesanteApert(pk.Arm_Vert, av))
                av = pk.Arm_Vert;
            if (PiuPesanteApert(pk.Arm_Orizz, ao)) {
                ao = pk.Arm_Orizz;
                leg = pk.Arm_Legature;
                nonLegati = pk.NumFerriNonLegati;
            }
        }
        zonaConf = zonaConf || pk.ZonaConf;
        R.Pannelli.push_back(std::move(rk));
    }

    nuovo.Clear();
    nuovo.Eseguita = true;
    nuovo.DatiVer.DOP = std::move(dop);
    nuovo.DatiVer.EsitoGen = esitoGen;
    if (sld) {
        parete.New_Sld.Clear();
        parete.New_Sld.Eseguita = true;
        parete.New_Sld.DatiVer.DOP = std::move(dopSld);
        parete.New_Sld.DatiVer.EsitoGen = sldOk;
    }
    parete.NumPezzi = static_cast<uint8_t>(std::min<std::size_t>(pezzi, 255));
    parete.NumFori_M2 = static_cast<uint8_t>(fori);
    parete.Arm_Vert = av;
    parete.Arm_Orizz = ao;
    parete.Arm_Legature = leg;
    parete.NumFerriNonLegati = nonLegati;
    parete.ZonaConf = zonaConf;
    parete.Cop = static_cast<float>(d.Copriferro);
    if (!R.Pannelli.empty()) {
        auto pannelli = std::move(R.Pannelli);
        R = pannelli.front();
        R.Pannelli = std::move(pannelli);
    }
    R.Esito = esito;
    parete.EsitoVerifica = parete.EsitoVerifiche() ? checkdata::EV_OK : checkdata::EV_KO;
    return parete.EsitoVerifica == checkdata::EV_OK;
}

} // namespace

TDatiAmplificazioneAperture DatiAmplificazioneMaschioAperture(const TDatiPareteCA& d, bool sismica, bool snella,
                                                              double MRd, double MEd)
{
    TDatiAmplificazioneAperture da;
    da.Normativa = d.Normativa;
    da.Classe = d.Classe;
    da.ZonaSismica = da.PareteSismica = sismica;
    da.Snella = snella;
    // A ductile wall's piers take ε = 1.5 under the 2008 rules in class B
    // and Eurocode 8 class M (D.M. 2008 §7.4.4.5.1, EN 1998-1 5.5.2.4.1(7)),
    // not the (q + 1)/2 of large lightly reinforced walls, which falls
    // below 1.5 for q < 2.
    da.Duttile = d.Duttile;
    da.q = d.q;
    da.MRd = MRd;
    da.MEd = MEd;
    da.RapportoSe = d.RapportoSe;
    return da;
}

bool VerificaPareteCAAperture(const TContestoPareti& c, checkdata::TParete& parete, const nubrel::TMur& muro,
                              const TDatiPareteCA& d, int gruppo, uint8_t InviluppoBase,
                              std::vector<std::string>* messaggi, TRisultatoPareteAperture* ris)
{
    if (!c.Modello)
        throw vantor::EMovra("Modello non disponibile per la verifica delle pareti");
    const auto& dg = c.Modello->DatiGenModello.StrutturaDatiGenerali;
    const bool valutazione = dg.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
    TRisultatoPareteAperture locale;
    TRisultatoPareteAperture& R = ris ? *ris : locale;
    R = TRisultatoPareteAperture{};
    if (parete.NewVer && parete.Elem.Conta() > 1)
        return VerificaPannelliApert(c, parete, d, InviluppoBase, messaggi, R);

    // The openings from the start column's face, where the check's length
    // starts (the model measures them from the fixed line).
    const std::vector<TForoParete> fori = ForiPareteAperture(parete, muro);
    // A sloping top (or one off the storey's height): the lintels' depths
    // from the top over their spans, in the check's abscissae.
    const double inizioFilo = InizioPareteDaFilo(parete);
    R.Geometria = GeometriaPareteAperture(d.L, SommitaMuroAperture(muro, inizioFilo),
                                          SommitaMuroAperture(muro, inizioFilo + d.L), fori);
    const auto& g = R.Geometria;

    checkdata::TPareteNew& nuovo = InviluppoBase == corlin::TV_SLC   ? parete.New_Slc
                                   : InviluppoBase == corlin::TV_SLV ? parete.New_Slu
                                                                     : parete.New_Sld;
    checkdata::TPareteReg& blocco = InviluppoBase == corlin::TV_SLC   ? parete.Re_Slc
                                    : InviluppoBase == corlin::TV_SLV ? parete.Re_Slu
                                                                      : parete.Re_Sld;
    if (parete.NewVer) {
        nuovo.Clear();
        nuovo.Eseguita = true;
    } else {
        PreparaBloccoParetePiana(blocco);
    }
    parete.NumFori_M2 = static_cast<uint8_t>(std::min<std::size_t>(fori.size(), 10));
    for (std::size_t i = 0; i < parete.NumFori_M2; ++i)
        parete.PosizioniFori.Set<float>(4 * i, static_cast<float>(fori[i].X));
    const std::size_t nPezzi = g.Maschi.size() + g.Travi.size();
    auto rifiuta = [&](uint8_t codice, const std::string& dove) {
        uint8_t* e = nullptr;
        if (parete.NewVer) {
            nuovo.DatiVer.DOP.resize(1);
            e = nuovo.DatiVer.DOP[0].data();
            e[checkdata::TDatiOut_Elem::ByteRisProgEtVer + PezzoPareteCA::CodDati] = codice;
            e[checkdata::TDatiOut_Elem::EsitoV] = 0;
            nuovo.DatiVer.EsitoGen = false;
        } else {
            e = blocco.data() + checkdata::TPareteReg::OffSez(1);
            e[PezzoPareteCA::Esito] = 0;
            e[PezzoPareteCA::CodDati] = codice;
        }
        parete.NumPezzi = 1;
        parete.EsitoVerifica = checkdata::EV_KO;
        if (messaggi)
            messaggi->push_back(NomePareteApert(parete) + dove + ": " + TestoCodicePareteAperture(codice));
        return false;
    };
    if (g.Codice != 0)
        return rifiuta(g.Codice, g.Foro >= 0 ? ", apertura " + std::to_string(g.Foro + 1) : std::string());
    // Rows the results lack would give every piece zero forces.
    if (c.Sollecitazioni && !c.Sollecitazioni->RighePresenti(gruppo))
        return rifiuta(CodPareteCARigheMancanti, ", piastra " + std::to_string(gruppo));
    // A wall cast in formwork blocks: its piers on the cores, its lintels
    // on the webs' concrete (UPareteCassero.h).
    vantor2::TBloccoCassero bloccoCass;
    const bool cassero = PareteCassero(*c.Modello, muro, &bloccoCass);
    TGeometriaBloccoCassero geoCass;
    if (cassero) {
        std::string perche;
        if (GeometriaBloccoCassero(bloccoCass, geoCass, &perche) != 0)
            return rifiuta(CodCasseroBlocco, " (" + perche + ")");
    }
    // The regular block keeps ten pieces.
    if (!parete.NewVer && nPezzi > 10)
        return rifiuta(CodPareteCAAperture, "");
    // An existing wall whose bars were found on site, under an assessment:
    // its piers are checked on those bars, each its stretch of the wall's
    // grids, nothing designed; its lintels on the grids over their own
    // stretch (VerificaTraveApertureRilevata), never on bars designed for
    // them.
    // One without found bars: on the least bars the code asks of the whole
    // wall (FerriMinimiPareteCA, as the pushover pushes it), never on bars
    // designed for its demand.
    // A block wall the same: its cores and courses on the found diameters
    // (the blocks fix their spacings), else on the least its rules ask.
    std::optional<nubrel::TFerriMuro> rilevate;
    std::optional<std::pair<uint8_t, uint8_t>> minimiCass;
    if (valutazione && parete.Elem.Conta() >= 1) {
        nubrel::TFerriMuro f;
        const auto& id = parete.Elem.Id[1];
        if (c.Modello->Muri.getFerri(id.LocNum, id.LocPia, f))
            rilevate = f;
        else {
            if (cassero)
                minimiCass = FerriMinimiMaschioCassero(geoCass, d.Normativa, d.Classe);
            else
                rilevate = FerriMinimiPareteCA(d.L, d.t, d.Copriferro);
            if (messaggi)
                messaggi->push_back(NomePareteApert(parete) + ": " + NotaFerriMinimiPareteCA());
        }
    }

    if (!c.Sollecitazioni)
        throw vantor::EMovra("Sollecitazioni delle pareti non disponibili: eseguire il calcolo della struttura");
    std::vector<TPezzoMaschio> pezzi = PezziPareteAperture(muro, g, inizioFilo);
    // Under a sloping top a lintel's strip reaches the top over all its
    // span: its piece takes the plate up to the highest top, so that what
    // rests on it stays a load on its span, not a force at its ends (its
    // check keeps the least depth).
    if (muro.DeltaZIni != muro.DeltaZFin)
        for (std::size_t j = 0; j < g.Travi.size(); ++j) {
            const auto& t = g.Travi[j];
            if (t.Sopra && t.ZTesta >= std::min(SommitaMuroAperture(muro, t.Da + inizioFilo),
                                                SommitaMuroAperture(muro, t.A + inizioFilo)) - TolleranzaApert)
                pezzi[g.Maschi.size() + j].ZTesta = std::max(SommitaMuroAperture(muro, 0),
                                                             SommitaMuroAperture(muro, 1e30));
        }
    TMatriceSollMaschio ms;
    c.Sollecitazioni->SollecitazioniPezzi(gruppo, pezzi, InviluppoBase, valutazione, ms);
    if (ms.size() != 2 * pezzi.size())
        vantor::LanciaRangeError(static_cast<long long>(ms.size()), static_cast<long long>(2 * pezzi.size()),
                                 static_cast<long long>(2 * pezzi.size()));
    if (parete.Piano <= nubrel::MaxPiani)
        checkdata::AmplificaMatriceSollecitazioni(dg.Piani[parete.Piano].IncrementoAzioni, ms);
    // A designed wall: its piers' ultimate forces raised by their shares of
    // the increments the envelopes over the wall's height (NTC 2018
    // §7.4.4.5.1, EN 1998-1 5.5.2.4.1) give the whole wall at their
    // sections' heights.
    if (!valutazione && InviluppoBase == corlin::TV_SLV && !g.Maschi.empty()) {
        TMatriceSollMaschio mw;
        c.Sollecitazioni->Sollecitazioni(gruppo, corlin::TV_SLV, false, false, mw);
        if (parete.Piano <= nubrel::MaxPiani)
            checkdata::AmplificaMatriceSollecitazioni(dg.Piani[parete.Piano].IncrementoAzioni, mw);
        TPilaParete pila;
        if (!PilaInviluppiPareteCA(*c.Modello, *c.Sollecitazioni, parete, mw, c.DatiSismici.SistemiDoppi, pila))
            return pila.PiastraSenzaRighe != 0
                       ? rifiuta(CodPareteCARigheMancanti, ", piastra " + std::to_string(pila.PiastraSenzaRighe))
                       : rifiuta(CodMaschioApSollecitazioni, "");
        if (pila.Descritta) {
            const double z0 = pila.Sezioni[2 * pila.Piano].z;
            std::vector<double> quote, lunghezze;
            std::vector<TSezioneInviluppoParete> maschi;
            for (std::size_t i = 0; i < g.Maschi.size(); ++i) {
                lunghezze.push_back(g.Maschi[i].L());
                for (std::size_t k = 0; k < 2; ++k) {
                    quote.push_back(z0 + (k == 0 ? g.Maschi[i].ZBase : g.Maschi[i].ZTesta));
                    TSezioneInviluppoParete sm;
                    if (!SezioneInviluppoRighe(ms[2 * i + k], quote.back(), sm))
                        return rifiuta(CodMaschioApSollecitazioni, "");
                    maschi.push_back(sm);
                }
            }
            const auto inv = InviluppiPilaAlleQuote(pila.Dati, pila.Altezze, pila.Sezioni, pila.Piano, quote);
            if (inv.Pila.Momenti || inv.Pila.Taglio) {
                RipartisciInviluppoMaschi(lunghezze, inv.Analisi, inv.Inviluppo, maschi);
                for (std::size_t k = 0; k < maschi.size(); ++k)
                    ApplicaInviluppoRighe(ms[k], maschi[k]);
            }
        }
    }
    // Every cut read once, as the wall without openings reads its own; a
    // force that is not a number refuses the wall.
    std::vector<TSollSezionePareteCA> tagli(ms.size());
    for (std::size_t k = 0; k < ms.size(); ++k)
        if (!SollecitazioniSezionePareteCA(ms[k], 0.0, tagli[k]))
            return rifiuta(CodMaschioApSollecitazioni, "");
    // The user's neglect of the walls' axial tension is the piers'; the
    // lintels' cuts (after them) keep theirs.
    if (TrascuraTrazionePareteCA(c.Preferenze))
        for (std::size_t k = 0; k < 2 * g.Maschi.size() && k < tagli.size(); ++k)
            TrascuraTrazioneSezionePareteCA(tagli[k]);

    bool esito = true;
    auto messaggio = [&](const std::string& dove, uint8_t cod) {
        if (messaggi && cod != 0)
            messaggi->push_back(NomePareteApert(parete) + dove + ": " + TestoCodicePareteAperture(cod));
    };
    // The whole wall's height for its slenderness: its own pile of
    // storeys, the building's storeys where the record describes none.
    double altezzaEdificio = 0;
    for (int k = 1; k <= dg.NumPiani && k <= nubrel::MaxPiani; ++k)
        altezzaEdificio += dg.Piani[k].Altezza;
    double altezzaParete = AltezzaPilaPareteCA(parete, altezzaEdificio);
    if (!(altezzaParete > 0))
        altezzaParete = muro.Altezza;
    const bool sismica = DissipativaApert(d.Classe);
    const bool snella = PareteSnella(altezzaParete, d.L);
    // The periods the curvature-ductility demand reads: TC of the elastic
    // spectrum and the building's first period in the wall's plane (none: no
    // ductility check). The piers' confined ends are checked where a wall
    // without openings has its own checked: under the current Italian rules
    // and in a DCM or DCH wall under Eurocode 8 (EN 1998-1 5.4.3.4.2(4),
    // 5.5.3.4.5).
    const bool ec8 = DuttilitaBordiEc8PareteCA(d.Normativa, d.Classe);
    const bool duttilitaBordi = d.Normativa == vantor::TNormativa::DM2018 || ec8;
    double periodoTC = 0;
    if (sismica && duttilitaBordi && d.T1 > 0) {
        std::array<nubrel::TSpettroSito, 4> sp;
        nubrel::TSpettroDM dm;
        c.Modello->DatiGenModello.getValoriSpettro(false, true, 980.6, sp, dm);
        periodoTC = sp[0].TCOrizz;
    }
    const TRapportiVerticaliAperture rapporti = RapportiVerticaliAperture(d.Normativa, d.Classe, sismica);
    // The user's layout choices: uniform vertical bars, two diameters (the
    // confined ends' and a thinner web's).
    const bool uniformeUtente = c.Preferenze && c.Preferenze->Slu.PareteCA.Disp_Arm_Unif;
    const bool dueDiametri = c.Preferenze && c.Preferenze->Slu.PareteCA.UsaDueDiametri;
    const uint8_t fiMaxNorma = DiametroMassimoVerticaliAperture(sismica, d.t);
    // The user's bar limits of the wall's storey: the shear design's range
    // of horizontal bars, and the bars laid compared with them.
    TLimitiUtenteAperture limitiUtente;
    if (c.Preferenze && !cassero)
        limitiUtente = LimitiUtenteMaschiAperture(*c.Preferenze, std::clamp<int>(parete.Piano, 0, 51),
                                                  std::clamp<int>(PianoBasePilaParete(parete), 0, 51));
    // The cores' equivalent thickness of each block pier (its service
    // section).
    std::vector<double> spessoreCass(g.Maschi.size(), 0.0);
    // Piers: sections at the bottom and the top of their free height, one
    // layout of vertical bars over the pier's height, then the shear bars.
    for (std::size_t i = 0; i < g.Maschi.size(); ++i) {
        const auto& mm = g.Maschi[i];
        TDatiPareteCA dp = d;
        dp.L = mm.L();
        // The vertical bars grown within the storey's own limits, and
        // within the bounds the wall's uniform bars set (its panels').
        LimitiVerticaliAperture(limitiUtente, fiMaxNorma, dp);
        LimitiUniformiAperture(d.FiVertMinUniforme, d.PassoVertMaxUniforme, fiMaxNorma, dp);
        std::array<TSollSezionePareteCA, 2> soll;
        std::array<TRisultatoSezionePareteCA, 2> rs;
        const uint8_t codRilevate =
            rilevate && !cassero ? ArmatureRilevatePareteCA(FerriRilevatiTrattoPareteCA(*rilevate, d.L, mm.Da, mm.A), dp)
                                 : 0;
        for (std::size_t k = 0; k < 2; ++k) {
            soll[k] = tagli[2 * i + k];
            soll[k].z = k == 0 ? mm.ZBase : mm.ZTesta;
            if (codRilevate != 0) {
                rs[k].z = soll[k].z;
                rs[k].CodDati = codRilevate;
            } else if (!cassero) {
                rs[k] = VerificaSezionePezzoPareteCA(dp, soll[k]);
                SogliaFlessioneMaschioApert(rs[k], CodPareteCAFlessione);
            }
        }
        TRisultatoProgettoMaschioAperture prog;
        // A pier too narrow for its two rows of bars is not checked (its
        // bending would rest on rows laid crossed).
        for (auto& r : rs)
            if (!cassero && (r.CodDati == CodPareteCASezioneCorta ||
                             (r.CodDati == 0 && !VerticaliDispostePareteAperture(r))))
                r.CodDati = CodMaschioStretto;
        const bool datiBuoni = rs[0].CodDati == 0 && rs[1].CodDati == 0;
        if (cassero) {
            TDatiMaschioCassero dm;
            MaterialiCassApert(d, geoCass, dm);
            dm.Lw = d.L;
            dm.Da = mm.Da;
            dm.A = mm.A;
            dm.Normativa = d.Normativa;
            dm.Classe = d.Classe;
            dm.LimiteElastico = LimiteElasticoPareteCA(d);
            dm.ZonaSismica = dg.Sito.ZonaSismica != 0;
            dm.q = d.q;
            dm.RapportoSe = d.RapportoSe;
            dm.RapportoMomentiBase = d.RapportoMomentiBase;
            dm.CotMin = d.CotMin;
            dm.CotMax = d.CotMax;
            // An existing block wall: the diameters of the weakest grids
            // its stretch meets, or the least.
            TGriglieRilevateParete gr;
            if (rilevate && GriglieRilevateTrattoPareteCA(*rilevate, d.L, mm.Da, mm.A, gr)) {
                dm.FiVerticaliDati = gr.FiVerticali;
                dm.FiOrizzontaliDati = gr.FiOrizzontali;
            } else if (minimiCass) {
                dm.FiVerticaliDati = minimiCass->first;
                dm.FiOrizzontaliDati = minimiCass->second;
            }
            TRisultatoMaschioCassero rc;
            if (rilevate && dm.FiVerticaliDati == 0)
                rc.CodDati = CodPareteCAFerriRilevati;
            else
                rc = VerificaMaschioCassero(dm, soll);
            for (std::size_t k = 0; k < 2; ++k) {
                const auto& sc = rc.Sezioni[k];
                auto& r = rs[k];
                r = TRisultatoSezionePareteCA{};
                r.z = soll[k].z;
                r.CodDati = rc.CodDati;
                r.CodSforzoNormale = sc.CodSforzoNormale;
                r.CodFlessione = sc.CodFlessione;
                r.CodTaglio = sc.CodTaglio;
                r.Nu = sc.Nu;
                // The ratio is the cores' (NTC 2018 §7.4.4.5.2.1 on the
                // concrete cast in the blocks): their area goes with it.
                r.AreaNu = rc.AreaNuclei;
                r.NEd = sc.NEd;
                r.MEd = sc.MEd;
                r.NRd = sc.NRd;
                r.MRd = sc.MRd;
                r.CoeffFlessione = sc.CoeffFlessione;
                r.CoeffFuoriPiano = sc.CoeffFuoriPiano;
                r.MRdFuoriPiano = sc.MRdFuoriPiano;
                SogliaFlessioneMaschioApert(r, CodPareteCAFlessione);
                r.FiVerticali = rc.FiVerticali;
                r.RigheVerticali = rc.Posizioni;
                r.PassoVerticali = geoCass.Modulo / 2;
                r.AreaVerticali = rc.AreaVerticali;
                r.FiOrizzontali = rc.FiOrizzontali;
                r.PassoOrizzontali = rc.PassoOrizzontali;
                r.Eps = rc.Eps;
                r.VEd = sc.VEd;
                r.VRd = sc.VRd;
                r.VRdMax = sc.VRcd;
                r.VRds = sc.VRsd;
                r.CotTeta = sc.CotTeta;
                r.CoeffTaglio = sc.CoeffTaglio;
                prog.Taglio.Codici[k] = sc.CodTaglio;
                prog.Taglio.Sezioni[k].VEd = sc.VEd;
                prog.Taglio.Sezioni[k].VRd = sc.VRd;
                prog.Taglio.Sezioni[k].VRdMax = sc.VRcd;
                prog.Taglio.Sezioni[k].VRds = sc.VRsd;
                prog.Taglio.Sezioni[k].CotTeta = sc.CotTeta;
                prog.Taglio.Sezioni[k].CoeffSic = sc.CoeffTaglio;
            }
            prog.Rapporto = rc.RapportoNucleo;
            prog.RapportoMinimo = rc.RapportoMinimo;
            prog.Eps = rc.Eps;
            prog.CodLimiti = rc.CodLimiti;
            prog.Taglio.FiOrizzontali = rc.FiOrizzontali;
            prog.Taglio.PassoOrizzontali = rc.PassoOrizzontali;
            spessoreCass[i] = rc.SpessoreEquivalente;
            if (ris)
                R.Cassero.push_back(rc);
        } else if (datiBuoni && !rilevate) {
            // The section that needed more steel sets the pier's bars;
            // raised to the least ratio (1 % in the critical zone of a
            // seismic wall, NTC 2018 §7.4.6.2.4) and checked again.
            const std::size_t kv = rs[1].AreaVerticali > rs[0].AreaVerticali ? 1 : 0;
            const bool critica = rs[0].ZonaCritica && sismica;
            prog.RapportoMinimo = critica ? rapporti.MinConfinato : rapporti.MinEsterno;
            const double rapportoMax = critica ? rapporti.MaxConfinato : rapporti.MaxEsterno;
            // In the critical zone the least ratio is the confined ends'
            // (NTC 2018 §7.4.6.2.4, EN 1998-1 5.4.3.4.2(8)): end bands and a
            // web, unless the user asks for uniform bars or the pier is too
            // short for two ends and a web.
            TProgettoBandeAperture pb;
            if (critica && !uniformeUtente)
                pb = ProgettaBandeMaschioAperture(dp, soll, rapporti.MinConfinato, rapporti.MaxConfinato,
                                                  rapporti.MinEsterno, dueDiametri, fiMaxNorma);
            uint8_t fi = rs[kv].FiVerticali;
            double passo = rs[kv].PassoVerticali;
            if (pb.Trovata) {
                prog.Bande = pb.Bande;
                DatiBandeAperture(pb.Bande, dp);
                for (std::size_t k = 0; k < 2; ++k) {
                    rs[k] = VerificaSezionePezzoPareteCA(dp, soll[k]);
                    SogliaFlessioneMaschioApert(rs[k], CodPareteCAFlessione);
                }
                fi = 0;
            } else if (rs[kv].AreaVerticali < prog.RapportoMinimo * dp.L * dp.t * (1 - 1e-9) &&
                       !ScegliVerticaliAperture(prog.RapportoMinimo, dp.L, dp.t, dp.Copriferro,
                                                static_cast<uint8_t>(dp.FiOrizzontali > 0
                                                                         ? dp.FiOrizzontali
                                                                         : FiOrizzontaliProvvisoriePareteCA),
                                                std::min(fiMaxNorma, dp.FiVertMax), fi, passo, dp.PassoVertMin,
                                                dp.PassoVertMax))
                prog.CodLimiti = CodVerticaliMinimo;
            if (fi > 0 && passo > 0) {
                dp.FiVerticali = fi;
                // The rows designed, never laid wider than designed, and
                // the spacing the section engine lays them from.
                const auto righe = RigheVerticaliAperture(dp.L, AffondamentoVerticaliPareteCA(dp, fi), passo);
                dp.PassoVerticali = righe.Righe >= 2 ? righe.PassoMotore : passo;
                for (std::size_t k = 0; k < 2; ++k) {
                    rs[k] = VerificaSezionePezzoPareteCA(dp, soll[k]);
                    SogliaFlessioneMaschioApert(rs[k], CodPareteCAFlessione);
                }
            }
            prog.Rapporto = prog.Bande.Presenti() ? prog.Bande.AreaBordo() / (dp.t * prog.Bande.lc)
                                                  : rs[0].AreaVerticali / (dp.L * dp.t);
            if (prog.CodLimiti == 0 && prog.Rapporto > rapportoMax * (1 + 1e-9))
                prog.CodLimiti = CodVerticaliMassimo;
            if (prog.CodLimiti == 0 && rs[0].FiVerticali > fiMaxNorma)
                prog.CodLimiti = CodVerticaliDiametro;

            // Shear: ε by capacity design at the pier's base (a storey
            // above the wall's base takes the base's MRd/MEd), horizontal
            // and inclined bars designed.
            const bool base = d.RapportoMomentiBase > 0 && std::isfinite(d.RapportoMomentiBase);
            prog.Eps = FattoreAmplificazioneTaglio(
                DatiAmplificazioneMaschioAperture(d, sismica, snella, base ? d.RapportoMomentiBase : rs[0].MRd,
                                                  base ? 1.0 : soll[0].M));
            if (d.VerificaTaglio) {
                TDatiTaglioMaschioAperture dt;
                dt.Parete = dp;
                dt.Parete.FiVerticali = rs[0].FiVerticali;
                dt.Parete.FiOrizzontali = rs[0].FiOrizzontali;
                dt.Parete.PassoOrizzontali = rs[0].PassoOrizzontali;
                dt.Da = mm.Da;
                dt.A = mm.A;
                dt.ZBase = mm.ZBase;
                dt.ZTesta = mm.ZTesta;
                dt.Eps = prog.Eps;
                LimitiOrizzontaliTaglioAperture(limitiUtente, dt);
                std::array<TSezioneTaglioAperture, 2> st;
                for (std::size_t k = 0; k < 2; ++k) {
                    st[k].Soll = soll[k];
                    st[k].AreaVerticali = rs[k].AreaVerticali;
                    st[k].AsseNeutro = AsseNeutroMaschioApert(dp, soll[k]);
                }
                prog.Taglio = ProgettaTaglioMaschioAperture(dt, st);
                for (std::size_t k = 0; k < 2; ++k) {
                    const auto& t = prog.Taglio.Sezioni[k];
                    auto& r = rs[k];
                    r.Eps = prog.Eps;
                    r.FiOrizzontali = prog.Taglio.FiOrizzontali;
                    r.PassoOrizzontali = prog.Taglio.PassoOrizzontali;
                    r.VEd = t.VEd;
                    r.VRd = t.VRd;
                    r.VRdMax = t.VRdMax;
                    r.VRds = t.VRds;
                    r.CotTeta = t.CotTeta;
                    r.CoeffTaglio = t.CoeffSic;
                    r.CodTaglio = prog.Taglio.Codici[k];
                }
            }
            prog.CodiciLimitiUtente =
                ConfrontaLimitiArmatureElemento(false, limitiUtente, rs[0].FiVerticali, rs[0].PassoVerticali,
                                                rs[0].FiOrizzontali, rs[0].PassoOrizzontali);
            // The confined ends' ties from their own bars (rs[0]'s are the
            // end bands' where the pier has them).
            prog.Legature = LegatureMaschioAperture(d.Normativa, d.Classe, sismica, critica, dp.L, dp.t,
                                                    dp.Copriferro, rs[0].FiVerticali, rs[0].PassoVerticali,
                                                    rs[0].FiOrizzontali, rs[0].PassoOrizzontali, d.fyd,
                                                    d.FydOrizzontali());
            if (prog.Bande.Presenti()) {
                // The bars between two tied ones outside the confined ends
                // are the web's.
                const auto lw = LegatureMaschioAperture(d.Normativa, d.Classe, sismica, critica, dp.L, dp.t,
                                                        dp.Copriferro, prog.Bande.FiCentro, prog.Bande.PassoCentro,
                                                        rs[0].FiOrizzontali, rs[0].PassoOrizzontali, d.fyd,
                                                    d.FydOrizzontali());
                prog.Legature.BarreNonLegate = lw.BarreNonLegate;
            }
            // Ductility of the confined edge zones at the pier's base.
            // A pier whose bending design found no bars has its message
            // already; its ductility is not checked.
            if (critica && duttilitaBordi && periodoTC > 0 && prog.Legature.LunghezzaConfinata > 0 &&
                rs[0].FiVerticali > 0 && rs[0].PassoVerticali > 0) {
                TDatiDuttilitaAperture dd;
                dd.L = dp.L;
                dd.t = dp.t;
                dd.Copriferro = dp.Copriferro;
                dd.LunghezzaConfinata = prog.Legature.LunghezzaConfinata;
                dd.FiVerticali = rs[0].FiVerticali;
                dd.PassoVerticali = rs[0].PassoVerticali;
                // ων of the bars outside the confined ends: the web's ratio
                // where the pier has bands.
                dd.AreaVerticali = prog.Bande.Presenti() && prog.Bande.lm > 0
                                       ? prog.Bande.AreaCentro() / (dp.t * prog.Bande.lm) * dp.L * dp.t
                                       : rs[0].AreaVerticali;
                dd.NEd = std::max(soll[0].N1, soll[0].N2);
                dd.MRd = rs[0].MRd;
                dd.MEd = soll[0].M;
                dd.q0 = d.q;
                dd.TC = periodoTC;
                dd.T1 = d.T1;
                dd.fcd = d.fcd;
                dd.fydV = d.fyd;
                dd.fydW = d.FydOrizzontali();
                dd.Es = d.Es;
                dd.FiStaffeIniziale = prog.Legature.Diametro;
                dd.PassoIniziale = prog.Legature.PassoZonaConfinata;
                // Eurocode 8: the boundary element as long as the confined
                // compression zone asks (EN 1998-1 5.4.3.4.2(6)), and in
                // DCH ωwd at least 0.12 besides the rule (5.5.3.4.5), as a
                // wall's.
                if (ec8 && d.Classe == 'H')
                    dd.OmegaWdMin = 0.12;
                prog.Duttilita = DettagliDuttilitaMaschioAperture(dd);
                for (int giro = 0; ec8 && giro < 5; ++giro) {
                    const double lc = LunghezzaConfinataDuttilitaEc8(dd, prog.Duttilita);
                    if (!(lc > dd.LunghezzaConfinata + 1e-6))
                        break;
                    dd.LunghezzaConfinata = lc;
                    prog.Duttilita = DettagliDuttilitaMaschioAperture(dd);
                }
                prog.Legature.LunghezzaConfinata = dd.LunghezzaConfinata;
                prog.DuttilitaEseguita = true;
                if (d.q > 1.5) {
                    TDatiPareteCA dc = dp;
                    dc.FiVerticali = rs[0].FiVerticali;
                    dc.PassoVerticali = rs[0].PassoVerticali * (1 + 1e-5);
                    if (!prog.Bande.Presenti()) {
                        dc.PosizioniVerticali.clear();
                        dc.DiametriVerticali.clear();
                    }
                    prog.Curvatura = CurvaturaMaschioAperture(dc, soll[0], rs[0].MRd, d.q, periodoTC,
                                                              d.T1, prog.Duttilita.AlfaOmega);
                    prog.CurvaturaEseguita = true;
                    prog.CodCurvatura = prog.Curvatura.Verificata ? 0 : CodPareteCADuttilitaCurvatura;
                }
                // The designed edge bars replace the layout rules' ones.
                prog.Legature.Diametro = std::max(prog.Legature.Diametro, prog.Duttilita.FiStaffe);
                prog.Legature.PassoZonaConfinata = prog.Duttilita.Passo;
            }
        }
        // D.M. 2008: edge-thickening bars at the pier's two ends over the
        // part of the critical height within this storey, at the ends of
        // the rows laid (D.M. 2008 §7.4.6.2.4).
        if (!cassero && datiBuoni && !rilevate &&
            RichiedeInfittimentoBordi(d.Normativa, false, 0.0, d.Altezza_Critica)) {
            TDatiInfittimentoBordiParete b;
            b.Normativa = d.Normativa;
            b.Richiesto = true;
            b.Sismica = parete.Sismica;
            b.ZonaCritica = d.Altezza_Critica > 0;
            b.Classe = parete.Sismica ? d.Classe : 'N';
            b.t = dp.t;
            // Within the storey, or the panel, being checked (a record of
            // panels spans the whole wall).
            const double hPiano = d.AltezzaInterpiano > 0 ? d.AltezzaInterpiano
                                  : muro.Altezza > 0     ? static_cast<double>(muro.Altezza)
                                                         : static_cast<double>(parete.H);
            b.AltezzaBordi = std::min(AltezzaResiduaZonaCritica(d.Normativa, 0.0, d.Altezza_Critica), hPiano);
            b.FiMinOrizzUtente = limitiUtente.FiOrizzMin;
            b.PassoMinOrizzUtente = limitiUtente.PassoOrizzMin;
            if (limitiUtente.PassoOrizzMax > 0)
                b.PassoMaxOrizzUtente = limitiUtente.PassoOrizzMax;
            b.L = d.L;
            TMaschioInfittimentoBordi m;
            m.L = dp.L;
            // The pier that starts or ends at the wall's end (not at an
            // opening joined to it) carries that end's bars.
            m.EstremoSx = mm.Da <= 1e-6;
            m.EstremoDx = mm.A >= d.L - 1e-6;
            if (prog.Bande.Presenti()) {
                m.FiVerticali = prog.Bande.FiBordo;
                m.Posizioni = prog.Bande.Posizioni;
            } else {
                m.FiVerticali = rs[0].FiVerticali;
                m.Posizioni = PosizioniUniformiMaschio(dp.L, rs[0].RigheVerticali, rs[0].PassoVerticali);
            }
            prog.Bordi = ProgettaInfittimentoBordiMaschi(b, {m}).front();
        }
        // A pier too narrow for the bars laid in it cannot be built: its
        // sections fail with their code, whatever their factors (the
        // section engine lays the two rows even where they overlap).
        if (!cassero)
            for (auto& r : rs)
                if (r.CodDati == 0 && r.FiVerticali > 0 &&
                    dp.L < LarghezzaMinimaMaschioAperture(dp.Copriferro, r.FiVerticali, r.FiOrizzontali) - 1e-9)
                    r.CodDati = CodMaschioStretto;
        R.Progetto.push_back(prog);
        for (std::size_t k = 0; k < 2; ++k) {
            const auto& r = rs[k];
            R.Maschi.push_back(r);
            esito = esito && r.Verificata() && prog.Soddisfatto();
            const std::string dove = ", maschio " + std::to_string(i + 1) +
                                     (k == 0 ? ", sezione inferiore" : ", sezione superiore");
            for (uint8_t cod : {r.CodDati, r.CodSforzoNormale, r.CodSpessore, r.CodFlessione, r.CodTaglio})
                messaggio(dove, cod);
        }
        const std::string dove = ", maschio " + std::to_string(i + 1);
        for (uint8_t cod : {prog.CodLimiti, prog.Duttilita.Codice, prog.CodCurvatura, prog.Legature.CodNumero,
                            prog.Legature.CodDiametro})
            messaggio(dove, cod);
        for (uint8_t cod : prog.CodiciLimitiUtente)
            messaggio(dove, cod);
        R.LunghezzaConfinata.push_back(prog.Legature.LunghezzaConfinata);
    }
    // Lintels: their two ends.
    const std::size_t base = 2 * g.Maschi.size();
    for (std::size_t j = 0; j < g.Travi.size(); ++j) {
        const auto& tr = g.Travi[j];
        TDatiTraveAperture dt = SezioneTraveApert(d, tr);
        dt.UltimoPiano = parete.Piano >= dg.NumPiani;
        dt.GerarchiaResistenze = sismica;
        dt.GammaRd = d.Classe == 'A' || d.Classe == 'H' ? 1.2 : d.Classe == 'B' ? 1.1 : 1.0;
        std::array<TSollTraveAperture, 2> se;
        for (std::size_t k = 0; k < 2; ++k) {
            const TSollSezionePareteCA& t = tagli[base + 2 * j + k];
            se[k].V = t.V;
            se[k].N = std::max(std::fabs(t.N1), std::fabs(t.N2));
            se[k].N1 = t.N1;
            se[k].N2 = t.N2;
            se[k].M = t.M;
        }
        // One set of bars along the lintel, for the larger end moment.
        dt.MProgetto = std::isfinite(se[0].M) && std::isfinite(se[1].M)
                           ? std::max(std::fabs(se[0].M), std::fabs(se[1].M))
                           : 0.0;
        std::array<TRisultatoTraveAperture, 2> rt;
        if (cassero) {
            // The courses' bars of the lintel: the piers' horizontal bars,
            // larger where its bending asks; its links: the cores'
            // vertical bars (the wall's largest).
            TDatiTraveCassero dc;
            MaterialiCassApert(d, geoCass, dc);
            for (const auto& m : R.Maschi) {
                dc.FiOrizzontali = std::max(dc.FiOrizzontali, m.FiOrizzontali);
                dc.FiVerticali = std::max(dc.FiVerticali, m.FiVerticali);
            }
            // An existing wall's lintels on the piers' given bars, nothing
            // grown.
            const bool dati = rilevate || minimiCass;
            if (!dati)
                dc.FiOrizzontali = std::max(dc.FiOrizzontali, geoCass.FiOrizMin);
            dc.PassoVerticali = dc.FiVerticali > 0 ? geoCass.Modulo / 2 : 0.0;
            dc.LimiteElastico = LimiteElasticoPareteCA(d);
            // A dissipative wall's block lintel takes the capacity shear of
            // its courses' bars, as the ordinary lintels.
            dc.GerarchiaResistenze = dt.GerarchiaResistenze;
            dc.GammaRd = dt.GammaRd;
            dc.Luce = dt.Luce;
            std::array<TEstremoTraveCassero, 2> es;
            for (std::size_t k = 0; k < 2; ++k) {
                const TSollSezionePareteCA& t = tagli[base + 2 * j + k];
                es[k] = {tr.Altezza(), t.N1, t.V, t.M, t.N2};
            }
            const TOutElem_T_Dur rc =
                dati ? VerificaTraveBlocchiCassero(dc, es) : ProgettaTraveBlocchiCassero(dc, es);
            for (std::size_t k = 0; k < 2; ++k)
                rt[k] = TraveDaCasseroApert(dc, rc.Estremi[k]);
        } else if (rilevate) {
            // The wall's grids over the lintel's stretch are its bars.
            TGriglieRilevateParete gr;
            TFerriTraveRilevati ft;
            if (GriglieRilevateTrattoPareteCA(*rilevate, d.L, tr.Da, tr.A, gr))
                ft = {gr.FiOrizzontali, gr.FiVerticali, gr.PassoOrizzontali, gr.PassoVerticali};
            for (std::size_t k = 0; k < 2; ++k)
                rt[k] = VerificaTraveApertureRilevata(TraveAltroEstremoApert(dt, se[1 - k]), ft, se[k]);
            if (messaggi && rt[0].CodDati == CodPareteCAFerriRilevati)
                messaggi->push_back(
                    NomePareteApert(parete) + (tr.Sopra ? ", architrave sopra" : ", fascia sotto") + " l'apertura " +
                    std::to_string(tr.Foro + 1) +
                    (ft.FiOrizzontali == 0
                         ? ": i ferri rilevati della parete non si possono disporre sul suo tratto"
                         : ": alta meno di due passi dei ferri orizzontali rilevati più il copriferro, le sue "
                           "armature non si ricavano dai ferri della parete (mancano i ferri rilevati "
                           "dell'architrave)"));
        } else
            for (std::size_t k = 0; k < 2; ++k)
                rt[k] = VerificaTraveAperture(TraveAltroEstremoApert(dt, se[1 - k]), se[k]);
        for (std::size_t k = 0; k < 2; ++k) {
            const TRisultatoTraveAperture& r = rt[k];
            R.Travi.push_back(r);
            esito = esito && r.Verificata();
            messaggio(std::string(tr.Sopra ? ", architrave sopra" : ", fascia sotto") + " l'apertura " +
                          std::to_string(tr.Foro + 1) + (k == 0 ? ", estremo sinistro" : ", estremo destro"),
                      r.CodDati != 0 ? r.CodDati : r.Codice);
        }
    }
    // A wall whose coupling beams need diagonal bars is at least 20 cm
    // thick under the Italian rules (NTC 2018 §7.4.6.1.4): its piers'
    // sections take the thickness code when the 15 cm and hs/20 of their
    // own check held. A block wall's piers are checked on their cores.
    if (!cassero) {
        bool diagonali = false;
        for (const auto& t : R.Travi)
            diagonali = diagonali || (t.Accoppiamento && t.CodDati == 0);
        const double hPiano = d.AltezzaInterpiano > 0 ? d.AltezzaInterpiano : d.hs;
        const double tMin = SpessoreMinimoPareteAperture(d.Normativa, d.Classe, hPiano, diagonali);
        if (diagonali && d.t < tMin - 1e-6)
            for (std::size_t k = 0; k < R.Maschi.size(); ++k) {
                auto& r = R.Maschi[k];
                if (r.CodDati != 0 || r.CodSpessore != 0)
                    continue;
                r.CodSpessore = CodSpessoreTraviDiagonali;
                esito = false;
                messaggio(", maschio " + std::to_string(k / 2 + 1) +
                              (k % 2 == 0 ? ", sezione inferiore" : ", sezione superiore"),
                          r.CodSpessore);
            }
    }
    // Damage state and service of the piers and the lintels with the bars
    // laid, in the records of both kinds.
    if (!valutazione && InviluppoBase == corlin::TV_SLV && c.Preferenze)
        esito = EsercizioMaschiApert(c, parete, muro, d, gruppo, pezzi, spessoreCass, cassero, geoCass, R,
                                     messaggio) &&
                esito;
    R.Esito = esito;

    // The records.
    parete.NumPezzi = static_cast<uint8_t>(std::min<std::size_t>(nPezzi, 255));
    for (std::size_t i = 0; i < g.Maschi.size() && i < 10; ++i) {
        parete.Luci_M2.Set<float>(4 * i, static_cast<float>(g.Maschi[i].L()));
        parete.Posizioni_M2.Set<float>(4 * i, static_cast<float>(g.Maschi[i].Da));
    }
    auto codiciSezione = [](uint8_t* cod, const TRisultatoSezionePareteCA& r) {
        cod[PezzoPareteCA::CodSforzoNormale] = r.CodSforzoNormale;
        cod[PezzoPareteCA::CodFlessione] = r.CodFlessione;
        cod[PezzoPareteCA::CodTaglio] = r.CodTaglio;
        cod[PezzoPareteCA::CodSpessore] = r.CodSpessore;
        cod[PezzoPareteCA::CodDati] = r.CodDati;
    };
    auto codiciTrave = [](uint8_t* cod, const TRisultatoTraveAperture& r) {
        cod[PezzoPareteCA::CodFlessione] = r.Codice == CodTraveFlessione || r.Codice == CodTraveFlessioneTaglio
                                               ? r.Codice
                                               : 0;
        cod[PezzoPareteCA::CodTaglio] = r.Codice == CodTraveTaglio || r.Codice == CodTraveDiagonali ? r.Codice : 0;
        cod[PezzoPareteCA::CodDati] = r.CodDati;
    };
    if (parete.NewVer) {
        nuovo.DatiVer.DOP.resize(R.Maschi.size() + R.Travi.size());
        for (std::size_t k = 0; k < R.Maschi.size(); ++k) {
            uint8_t* el = nuovo.DatiVer.DOP[k].data();
            ScriviSezionePareteCA(el, 0, R.Maschi[k]);
            ScriviDeformazioniMaschioAperture(el, R.Maschi[k]);
            ScriviProgettoMaschioApert(el, PezzoMaschioAperture::Base, R.Progetto[k / 2], k % 2);
            ScriviBandeMaschioAperture(el, true, R.Progetto[k / 2].Bande);
            ScriviBordiMaschioAperture(el, true, k % 2 == 0 ? R.Progetto[k / 2].Bordi : TInfittimentoBordiPareteCA{});
            codiciSezione(el + checkdata::TDatiOut_Elem::ByteRisProgEtVer, R.Maschi[k]);
            ScriviCodiciLimitiUtenteMaschio(el, true, R.Progetto[k / 2].CodiciLimitiUtente);
            ScriviCodiciNormaMaschioAperture(el, R.Progetto[k / 2]);
            el[checkdata::TDatiOut_Elem::EsitoV] = R.Maschi[k].Verificata() && R.Progetto[k / 2].Soddisfatto() ? 1 : 0;
            if (k < R.Esercizio.size()) {
                const bool sld = k < R.SldFatta.size() && R.SldFatta[k];
                ScriviEsercizioMaschioAperture(R.Esercizio[k], R.LimitiEsercizio.Sld, sld ? &R.Sld[k] : nullptr, el);
                if (!EsercizioMaschioSoddisfatto(R, k))
                    el[checkdata::TDatiOut_Elem::EsitoV] = 0;
            }
            if (k % 2 == 0)
                ScriviDuttilitaMaschioAperture(el, R.Progetto[k / 2], d.t);
        }
        // The damage-state block: the pier sections and the lintel ends at
        // the damage-state forces, as many entries as the ultimate block
        // (the wall's verdict reads them side by side). An end whose forces
        // are missing is kept as not checked, never passed.
        if (R.LimitiEsercizio.Sld && !R.Sld.empty()) {
            parete.New_Sld.Clear();
            parete.New_Sld.Eseguita = true;
            parete.New_Sld.DatiVer.DOP.resize(R.Maschi.size() + R.Travi.size());
            bool sldOk = true;
            for (std::size_t k = 0; k < R.Travi.size(); ++k) {
                uint8_t* el = parete.New_Sld.DatiVer.DOP[R.Sld.size() + k].data();
                const bool fatta = k < R.SldTraviFatta.size() && R.SldTraviFatta[k];
                TRisultatoTraveAperture rt;
                if (fatta)
                    rt = R.SldTravi[k];
                else {
                    rt.CodDati = CodMaschioEsercizioNonEseguita;
                    if (cassero)
                        rt.Blocco = BloccoTraveAperture(geoCass);
                }
                ScriviTraveApert(el, 0, g.Travi[k / 2], rt);
                codiciTrave(el + checkdata::TDatiOut_Elem::ByteRisProgEtVer, rt);
                el[checkdata::TDatiOut_Elem::EsitoV] = rt.Verificata() ? 1 : 0;
                sldOk = sldOk && rt.Verificata();
            }
            for (std::size_t k = 0; k < R.Sld.size(); ++k) {
                uint8_t* el = parete.New_Sld.DatiVer.DOP[k].data();
                const bool fatta = k < R.SldFatta.size() && R.SldFatta[k];
                if (fatta) {
                    ScriviSezionePareteCA(el, 0, R.Sld[k]);
                    ScriviDeformazioniMaschioAperture(el, R.Sld[k]);
                }
                uint8_t* cod = el + checkdata::TDatiOut_Elem::ByteRisProgEtVer;
                cod[PezzoPareteCA::CodFlessione] = fatta && R.Sld[k].CodFlessione ? CodMaschioSld : 0;
                cod[PezzoPareteCA::CodTaglio] = fatta ? R.Sld[k].CodTaglio : 0;
                cod[PezzoPareteCA::CodDati] = fatta ? R.Sld[k].CodDati : CodMaschioEsercizioNonEseguita;
                const bool ok = fatta && R.Sld[k].Verificata();
                el[checkdata::TDatiOut_Elem::EsitoV] = ok ? 1 : 0;
                sldOk = sldOk && ok;
            }
            parete.New_Sld.DatiVer.EsitoGen = sldOk;
        }
        for (std::size_t k = 0; k < R.Travi.size(); ++k) {
            uint8_t* el = nuovo.DatiVer.DOP[R.Maschi.size() + k].data();
            ScriviTraveApert(el, 0, g.Travi[k / 2], R.Travi[k]);
            codiciTrave(el + checkdata::TDatiOut_Elem::ByteRisProgEtVer, R.Travi[k]);
            el[checkdata::TDatiOut_Elem::EsitoV] = R.Travi[k].Verificata() ? 1 : 0;
            // The lintel end's damage-state and service outcome beside it.
            if (k < R.EsercizioTravi.size()) {
                ScriviEsercizioAperture(R.EsercizioTravi[k], StatoSldTraveApert(R, k), el);
                if (!EsercizioTraveSoddisfatto(R, k))
                    el[checkdata::TDatiOut_Elem::EsitoV] = 0;
            }
        }
        // The regional data, with the element at the wall's base (the first
        // pier's base section): the whole storey wall's base cut, which the
        // region asks of the wall (not of one pier), the critical height
        // and the bars of the wall's first confined end.
        if (!R.Maschi.empty() && !R.Progetto.empty() && c.Sollecitazioni) {
            TMatriceSollMaschio mw;
            c.Sollecitazioni->Sollecitazioni(gruppo, InviluppoBase, valutazione, false, mw);
            if (parete.Piano <= nubrel::MaxPiani)
                checkdata::AmplificaMatriceSollecitazioni(dg.Piani[parete.Piano].IncrementoAzioni, mw);
            TSollSezionePareteCA base;
            checkdata::TDatiSoll_BaseElem sb;
            if (!mw.empty() && SollecitazioniSezionePareteCA(mw[0], 0.0, base)) {
                sb.M_Flex_BaseElem = static_cast<float>(base.M);
                sb.Nsd_BaseElem = static_cast<float>(base.N1);
                sb.Vsd_BaseElem = static_cast<float>(base.V);
                sb.NSd_Max = sb.Nsd_BaseElem;
                sb.MSd_Max = sb.M_Flex_BaseElem;
            }
            std::vector<double> altezze;
            for (int k = 1; k <= dg.NumPiani && k <= nubrel::MaxPiani; ++k)
                altezze.push_back(dg.Piani[k].Altezza);
            sb.Altezza_Crit = static_cast<float>(AltezzaCriticaParete(altezze, d.L));
            const auto& bande = R.Progetto.front().Bande;
            ScriviDatiSiercElementoParete(nuovo.DatiVer.DOP[0], bande.Presenti() ? 2 * bande.RigheBordo : 0,
                                          bande.Presenti() ? bande.FiBordo : 0, sb);
        }
        nuovo.DatiVer.EsitoGen = esito;
    } else {
        auto peggiore = [](uint8_t a, uint8_t b) { return a != 0 ? a : b; };
        for (std::size_t i = 0; i < g.Maschi.size(); ++i) {
            uint8_t* e = blocco.data() + checkdata::TPareteReg::OffSez(static_cast<int>(i + 1));
            const auto& r0 = R.Maschi[2 * i];
            const auto& r1 = R.Maschi[2 * i + 1];
            e[PezzoPareteCA::Esito] = r0.Verificata() && r1.Verificata() && R.Progetto[i].Soddisfatto() ? 1 : 0;
            ScriviProgettoMaschioApert(e, PezzoMaschioAperture::BaseSezione0, R.Progetto[i], 0);
            ScriviProgettoMaschioApert(e, PezzoMaschioAperture::BaseSezione1, R.Progetto[i], 1);
            ScriviBandeMaschioAperture(e, false, R.Progetto[i].Bande);
            ScriviBordiMaschioAperture(e, false, R.Progetto[i].Bordi);
            ScriviCodiciLimitiUtenteMaschio(e, false, R.Progetto[i].CodiciLimitiUtente);
            e[PezzoPareteCA::CodSforzoNormale] = peggiore(r0.CodSforzoNormale, r1.CodSforzoNormale);
            e[PezzoPareteCA::CodFlessione] = peggiore(r0.CodFlessione, r1.CodFlessione);
            e[PezzoPareteCA::CodTaglio] = peggiore(r0.CodTaglio, r1.CodTaglio);
            e[PezzoPareteCA::CodSpessore] = peggiore(r0.CodSpessore, r1.CodSpessore);
            e[PezzoPareteCA::CodDati] = peggiore(r0.CodDati, r1.CodDati);
            ScriviSezionePareteCA(e, PezzoPareteCA::Sezione0, r0);
            ScriviSezionePareteCA(e, PezzoPareteCA::Sezione1, r1);
            ScriviDeformazioniPezzoPareteCA(e, PezzoPareteCA::Sezione0, r0);
            ScriviDeformazioniPezzoPareteCA(e, PezzoPareteCA::Sezione1, r1);
            if (2 * i + 1 < R.Esercizio.size()) {
                const bool f0 = 2 * i < R.SldFatta.size() && R.SldFatta[2 * i];
                const bool f1 = 2 * i + 1 < R.SldFatta.size() && R.SldFatta[2 * i + 1];
                TStatoSldAperture st[2];
                for (std::size_t k = 0; k < 2; ++k) {
                    const bool fatta = k == 0 ? f0 : f1;
                    st[k].Chiesta = R.LimitiEsercizio.Sld;
                    st[k].Fatta = fatta;
                    if (fatta) {
                        const auto& rs = R.Sld[2 * i + k];
                        st[k].CodFlessione = rs.CodFlessione != 0 || rs.CodDati != 0 ? CodMaschioSld : 0;
                        st[k].CodTaglio = rs.CodTaglio;
                        st[k].TaglioFatto = rs.VEd > 0;
                        ScriviSezionePareteCA(e, k == 0 ? PezzoPareteCA::SezioneSld0 : PezzoPareteCA::SezioneSld1, rs);
                        ScriviDeformazioniPezzoPareteCA(
                            e, k == 0 ? PezzoPareteCA::SezioneSld0 : PezzoPareteCA::SezioneSld1, rs);
                    }
                }
                EsercizioPezzoRegolareApert(R.Esercizio[2 * i], R.Esercizio[2 * i + 1], st[0], st[1], e);
                if (!EsercizioMaschioSoddisfatto(R, 2 * i) || !EsercizioMaschioSoddisfatto(R, 2 * i + 1))
                    e[PezzoPareteCA::Esito] = 0;
            }
        }
        for (std::size_t j = 0; j < g.Travi.size(); ++j) {
            uint8_t* e =
                blocco.data() + checkdata::TPareteReg::OffSez(static_cast<int>(g.Maschi.size() + j + 1));
            const auto& r0 = R.Travi[2 * j];
            const auto& r1 = R.Travi[2 * j + 1];
            e[PezzoPareteCA::Esito] = r0.Verificata() && r1.Verificata() ? 1 : 0;
            uint8_t c0[8] = {}, c1[8] = {};
            codiciTrave(c0, r0);
            codiciTrave(c1, r1);
            for (std::size_t b : {PezzoPareteCA::CodFlessione, PezzoPareteCA::CodTaglio, PezzoPareteCA::CodDati})
                e[b] = peggiore(c0[b], c1[b]);
            ScriviTraveApert(e, PezzoPareteCA::Sezione0, g.Travi[j], r0);
            ScriviTraveApert(e, PezzoPareteCA::Sezione1, g.Travi[j], r1);
            if (2 * j + 1 < R.EsercizioTravi.size()) {
                const TStatoSldAperture st0 = StatoSldTraveApert(R, 2 * j), st1 = StatoSldTraveApert(R, 2 * j + 1);
                for (std::size_t k = 0; k < 2; ++k)
                    if (k == 0 ? st0.Fatta : st1.Fatta)
                        ScriviTraveApert(e, k == 0 ? PezzoPareteCA::SezioneSld0 : PezzoPareteCA::SezioneSld1, g.Travi[j],
                                         R.SldTravi[2 * j + k]);
                EsercizioPezzoRegolareApert(R.EsercizioTravi[2 * j], R.EsercizioTravi[2 * j + 1], st0, st1, e);
                if (!EsercizioTraveSoddisfatto(R, 2 * j) || !EsercizioTraveSoddisfatto(R, 2 * j + 1))
                    e[PezzoPareteCA::Esito] = 0;
            }
        }
    }
    // The wall's bars: those of the pier section with the most vertical
    // steel, and the denser horizontal bars.
    std::size_t bv = 0, bo = 0;
    for (std::size_t k = 1; k < R.Maschi.size(); ++k) {
        if (R.Maschi[k].AreaVerticali > R.Maschi[bv].AreaVerticali)
            bv = k;
        auto densita = [&](std::size_t i) {
            return R.Maschi[i].FiOrizzontali * R.Maschi[i].FiOrizzontali / std::max(R.Maschi[i].PassoOrizzontali, 1.0);
        };
        if (densita(k) > densita(bo))
            bo = k;
    }
    checkdata::TDatiArm av{}, ao{};
    if (!R.Maschi.empty()) {
        av.DiametroProgetto = R.Maschi[bv].FiVerticali;
        av.Interax = static_cast<float>(R.Maschi[bv].PassoVerticali);
        // A pier with confined ends: the end bars (Z.C.) and the web's
        // (Z.N.C.), as a wall without openings keeps them.
        if (bv / 2 < R.Progetto.size() && R.Progetto[bv / 2].Bande.Presenti()) {
            const auto& b = R.Progetto[bv / 2].Bande;
            av.DiametroProgetto = b.FiBordo;
            av.Interax = static_cast<float>(b.PassoBordo);
            av.DiamProg_BlocInt = b.RigheCentro > 0 ? b.FiCentro : b.FiBordo;
            av.Interax_BlocInt = static_cast<float>(b.PassoCentro);
        }
        ao.DiametroProgetto = R.Maschi[bo].FiOrizzontali;
        ao.Interax = static_cast<float>(R.Maschi[bo].PassoOrizzontali);
    }
    parete.Arm_Vert = av;
    parete.Arm_Orizz = ao;
    // The ties of the pier with the densest horizontal bars (the wall
    // keeps one set).
    checkdata::TDatiArmLegature leg{};
    if (!R.Progetto.empty()) {
        const auto& l = R.Progetto[bo / 2].Legature;
        leg.NumLegature_X_mq = l.NumeroAlMq;
        leg.Diametro = l.Diametro;
        leg.Interax_Vert_ZonaConf = static_cast<float>(l.PassoZonaConfinata);
        leg.Interax_Vert_NOTNOTConf = static_cast<float>(l.PassoZonaNonConfinata);
        leg.NumBarreNonLegate_Z_NOTConf = static_cast<uint8_t>(std::clamp(l.BarreNonLegate, 0, 255));
        leg.NumLeg_X_mq_NotConf = l.NumeroAlMq;
        leg.NumLeg_X_mq_Zona_Conf = l.LunghezzaConfinata > 0 ? l.NumeroAlMq : 0;
        parete.NumFerriNonLegati = leg.NumBarreNonLegate_Z_NOTConf;
    }
    parete.Arm_Legature = leg;
    parete.ZonaConf = false;
    for (double lc : R.LunghezzaConfinata)
        parete.ZonaConf = parete.ZonaConf || lc > 0;
    parete.Cop = static_cast<float>(d.Copriferro);
    parete.EsitoVerifica = parete.EsitoVerifiche() ? checkdata::EV_OK : checkdata::EV_KO;
    return parete.EsitoVerifica == checkdata::EV_OK;
}


TDuttilitaCurvaturaParete CurvaturaMaschioAperture(const TDatiPareteCA& d, const TSollSezionePareteCA& s, double MRd,
                                                   double q0, double TC, double T1, double alfaOmegaWd)
{
    const double muEd = DomandaDuttilitaCurvaturaParete(q0, s.M, MRd, TC, T1);
    TDuttilitaCurvaturaParete r = DuttilitaCurvaturaParete(d, s.N1, muEd, alfaOmegaWd);
    if (s.N2 != s.N1) {
        const TDuttilitaCurvaturaParete r2 = DuttilitaCurvaturaParete(d, s.N2, muEd, alfaOmegaWd);
        if (r2.Coeff < r.Coeff)
            r = r2;
    }
    r.Verificata = r.Coeff >= SogliaCurvaturaMaschioAperture;
    return r;
}

bool PannelliConAperture(const nubrel::TInputMovra& m, const checkdata::TParete& parete)
{
    if (!parete.NewVer || parete.Elem.Conta() < 2)
        return false;
    for (int k = 1; k <= parete.Elem.Conta(); ++k) {
        const auto& id = parete.Elem.Id[static_cast<std::size_t>(k)];
        const nubrel::TMur w = m.Muri.getMuro(id.LocNum, id.LocPia);
        if (w.NumFori > 0 || PareteCassero(m, w))
            return true;
    }
    return false;
}

} // namespace checks
