// Walls: the check walls of the wall checks, written to ".Pareti" with each
// model wall marked by its check-wall number.
//
// A run of walls grows only for concrete walls of a frame line or of the
// older procedure; the model keeps no frame number on its walls, so every
// model wall is a check wall of its own, with the pile of walls standing on
// its two lines above and below it.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <tuple>

#include "checkdata/UModelloVerifiche.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/UGeneraElementiVerifiche.h"
#include "checks/UGeneraElementiVerifiche_Interno.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Progresso.h"

namespace checks {

namespace {

// Builds one check-wall record at a time in the shared `par`, then writes it to file. CreaPareti
// clears the old marks and walks the storeys upwards, handing each wall that is not excluded to
// CreaParete. That method numbers the wall and fills in material, geometry and end supports, then
// has DatiVerticaliParete follow the pile up and down from the wall's storey. The supports must be
// in `par` before the pile is walked, because each storey is compared with them. `numero` carries
// on from wall to wall and storey to storey, so one generator has to serve the whole run.
struct TGeneraPareti {
    // Held by reference, so the context must outlive the generator.
    genver::TContesto& c;
    int numero = 0;
    checkdata::TParete par;

    explicit TGeneraPareti(genver::TContesto& ctx) : c(ctx) {}

    // Height of the columns on the wall's two lines at its storey.
    float AltezzaPilastri(int piano, const nubrel::TMur& w) const
    {
        float h = 0;
        for (int f : {w.Filo1, w.Filo2})
            for (const auto& pn : c.AsteNodo(piano, f)) {
                // A column belongs to the storey of its upper end, so one that starts at this node
                // and rises to the next storey is left out.
                const auto& a = c.Asta(pn.Piano, pn.Num);
                if (genver::eColonna(a) && std::max<int>(a.Piano1, a.Piano2) == piano)
                    h = std::max(h, std::fabs(c.PuntoAsse(a, false).Z - c.PuntoAsse(a, true).Z));
            }
        // The taller of the two lines wins; with no column on either line the wall's own height
        // stands in.
        return h > 0 ? h : w.Altezza;
    }

    // One storey of the pile of walls on the seed's two lines: its height,
    // and whether it keeps the pile regular (the same end supports as the
    // seed's, taken in the seed's direction, and columns of equal height on
    // the two lines).
    bool PilaParetePiano(int p, const nubrel::TMur& seme, double phi, float conIn, float conFi, uint8_t natIn,
                         uint8_t natFi)
    {
        const int j = c.Modello.Muri.getNumMuroFF(seme.Filo1, seme.Filo2, p);
        if (j <= 0)
            return false;
        const auto w = c.Modello.Muri.getMuro(j, p);
        const float h = std::round(AltezzaPilastri(p, w));
        // Each storey takes two bytes, so storey 3 fills bytes 6 and 7 and needs a size of at
        // least 8. The height is stored before regularity is judged, so irregular storeys have
        // theirs too.
        if (p >= 0 && 2 * static_cast<std::size_t>(p) + 2 <= par.VetHpia.Dimensione)
            par.VetHpia.Set<int16_t>(2 * static_cast<std::size_t>(p), static_cast<int16_t>(h));
        uint8_t ni = 0, nf = 0;
        // Measured along the seed's angle, not along this storey's wall, whose ends may be stored
        // the other way round.
        const float ci = c.LarghezzaPilastroSuDirezione(p, seme.Filo1, phi, ni);
        const float cf = c.LarghezzaPilastroSuDirezione(p, seme.Filo2, phi, nf);
        float h1 = 0, h2 = 0;
        for (int k = 0; k < 2; ++k) {
            float& hh = k == 0 ? h1 : h2;
            const int f = k == 0 ? seme.Filo1 : seme.Filo2;
            for (const auto& pn : c.AsteNodo(p, f)) {
                const auto& a = c.Asta(pn.Piano, pn.Num);
                if (genver::eColonna(a) && std::max<int>(a.Piano1, a.Piano2) == p)
                    hh = std::fabs(c.PuntoAsse(a, false).Z - c.PuntoAsse(a, true).Z);
            }
        }
        // Widths are compared exactly, so the slightest difference makes the pile irregular. A
        // line without a column keeps height 0, so a column on one line alone also fails the
        // height test.
        return ci == conIn && cf == conFi && ni == natIn && nf == natFi && std::fabs(h1 - h2) < 0.5f;
    }

    // A beam on the two lines at a storey: 0 none, 1 a foundation beam
    // (section code "F"), 2 another beam.
    int TraveSottoParete(int p, const nubrel::TMur& w) const
    {
        const int t = c.Modello.Travi.getNumTraveFF(w.Filo1, w.Filo2, p);
        if (t <= 0)
            return 0;
        const int sez = c.Modello.Travi.getTrave(t, p).Sezione;
        const auto& tip = c.Modello.EditorTipologie;
        // The range test comes first so that an invalid section number never reaches Tipologia;
        // such a beam counts as 2.
        return sez >= 1 && sez <= tip.numTipologie() && tip.Tipologia(sez).Forma == 'F' ? 1 : 2;
    }

    // The vertical pile of the walls on the seed's two lines: its storeys,
    // heights, foundation and regularity (true when regular and unbroken).
    bool DatiVerticaliParete(int s, const nubrel::TMur& w, double phi)
    {
        auto& muri = c.Modello.Muri;
        par.VetHpia = {};
        par.H = std::round(AltezzaPilastri(s, w));
        bool regolare = PilaParetePiano(s, w, phi, par.ConIn, par.ConFi, par.NatPilIn, par.NatPilFi);
        bool interrotta = false;
        par.PiaEstrInf = par.PiaEstrSup = static_cast<uint8_t>(s);
        int ultimo = muri.getNumMuroFF(w.Filo1, w.Filo2, s) > 0 ? s : -1;
        // The climb ends at the first storey without a wall on the two lines; walls above a gap
        // are not part of the pile.
        for (int p = s + 1; p <= c.NumPiani && p <= nubrel::MaxPiani; ++p) {
            if (muri.getNumMuroFF(w.Filo1, w.Filo2, p) <= 0)
                break;
            // The call stands before `&& regolare` on purpose: the other way round, the first
            // irregular storey would stop the later calls and their heights would not be stored.
            regolare = PilaParetePiano(p, w, phi, par.ConIn, par.ConFi, par.NatPilIn, par.NatPilFi) && regolare;
            interrotta = interrotta || TraveSottoParete(p, w) == 2;
            par.PiaEstrSup = static_cast<uint8_t>(p);
            ultimo = p;
        }
        int fondazione = -1;
        // The beam is looked at before the wall. A foundation beam ends the descent at once, and
        // another beam marks the pile as interrupted even where no wall stands at that storey.
        // With the seed at 3, walls at 2 and 1 and a foundation beam at 0, PiaEstrInf ends at 1
        // and `fondazione` at 0.
        for (int p = s - 1; p >= 0; --p) {
            const int t = TraveSottoParete(p, w);
            if (t == 1) {
                fondazione = p;
                break;
            }
            if (t == 2)
                interrotta = true;
            if (p == 0 || muri.getNumMuroFF(w.Filo1, w.Filo2, p) <= 0)
                break;
            regolare = PilaParetePiano(p, w, phi, par.ConIn, par.ConFi, par.NatPilIn, par.NatPilFi) && regolare;
            par.PiaEstrInf = static_cast<uint8_t>(p);
            ultimo = p;
        }
        par.HTot = fondazione < 0 ? par.H : 0.0f;
        // A value of 0 has two meanings: foundation beam at storey 0, or none found.
        par.PianoTerra = static_cast<uint8_t>(std::max(fondazione, 0));
        // True only when the foundation beam lies directly one storey below the seed.
        par.ElemBase = fondazione >= 0 && fondazione == s - 1;
        const int jb = ultimo >= 0 ? muri.getNumMuroFF(w.Filo1, w.Filo2, ultimo) : 0;
        par.NumParBase = static_cast<int16_t>(jb > 0 ? muri.getMuro(jb, ultimo).IndiceVerifica : 0);
        return regolare && !interrotta;
    }

    void CreaParete(int s, int j)
    {
        const auto w = c.Modello.Muri.getMuro(j, s);
        const auto& dg = c.Modello.DatiGenModello.StrutturaDatiGenerali;
        // `par` is reused for each wall, so whatever the previous one left must be cleared before
        // filling.
        par.Clear();
        par.AzzeraRisultatiVerifiche();
        ++numero;
        // The mark left in the model is the 1-based check number; the record itself goes to
        // position `numero - 1`.
        c.Modello.Muri.MutElem(s, j).IndiceVerifica = numero;

        par.Piano = static_cast<uint8_t>(s);
        par.Telaio = 0;
        par.Travata = 0;
        par.Spess = w.Spessore;
        par.Cop = dg.Materiali.Copriferri[5];
        par.EsitoVerifica = checkdata::EV_None;
        par.Mater = w.TipoMateriale;
        par.NewVer = w.TipoMateriale == checkdata::MatCA && !c.Valutazione;
        par.Sismica = false;
        if (w.TipoMateriale == checkdata::MatMuratura) {
            // Analysis types 2 and 3 decide the masonry kind by themselves; the wall's own
            // typology counts only for the others. The code is then copied for TMuratura_Norm
            // alone.
            if (dg.Codici.TipoAnalisi == 2)
                par.TipoMuratura = checkdata::TMuratura_NL;
            else if (dg.Codici.TipoAnalisi == 3)
                par.TipoMuratura = checkdata::TMuratura_CS;
            else
                par.TipoMuratura = c.Modello.Muri.getTipologiaPiastra(j, s) == 1 ? checkdata::TMuratura_Arm
                                                                                : checkdata::TMuratura_Norm;
            if (par.TipoMuratura == checkdata::TMuratura_Norm)
                par.Normativa = static_cast<uint8_t>(dg.Codici.Normativa);
        }

        // Geometry of the one wall of the run.
        const vantor::TPoint3DS p1{w.X1, w.Y1, w.Z1}, p2{w.X2, w.Y2, w.Z2};
        const double dx = p2.X - p1.X, dy = p2.Y - p1.Y, dz = p2.Z - p1.Z;
        // The length follows the slope, while `phi` is the direction in plan.
        const double lung = std::sqrt(dx * dx + dy * dy + dz * dz);
        const double phi = std::atan2(dy, dx);
        auto& L = par.Elem;
        // The arrays are filled from index 1; one wall has two ends, so Nodi and Quote take
        // entries 1 and 2.
        L.SettaLen(1);
        L.Id[1] = {c.Modello.Muri.getIdGlobale(s, j), s, j};
        L.Luci[1] = static_cast<float>(lung);
        L.AlzoRad[1] = static_cast<float>(std::atan2(dz, std::hypot(dx, dy)));
        L.NonInvert[1] = 1;
        L.Nodi[1] = w.Filo1;
        L.Nodi[2] = w.Filo2;
        L.Quote[1] = w.Z1;
        L.Quote[2] = w.Z2;
        par.Luce = static_cast<float>(lung);
        par.Ni = w.Filo1;
        par.Nf = w.Filo2;
        par.PNi = par.PNf = s;
        par.Pi = par.Pai = p1;
        par.Pf = par.Paf = p2;
        par.AndaturaO = par.AndaturaV = checkdata::TC_Lineare;
        const double cosA = std::cos(std::fabs(double(L.AlzoRad[1])));
        // These widths and kinds are the reference for the whole pile, so they must be set before
        // DatiVerticaliParete runs.
        par.ConIn = c.LarghezzaPilastroSuDirezione(s, w.Filo1, phi, par.NatPilIn);
        par.ConFi = c.LarghezzaPilastroSuDirezione(s, w.Filo2, phi, par.NatPilFi);
        par.NatPilIn2 = par.NatPilIn;
        par.NatPilFi2 = par.NatPilFi;
        // Turns a horizontal width into one along the slope: with a run of 400 and a rise of 300
        // the cosine is 0.8, and a width of 40 becomes 50.
        par.ConIn3D = static_cast<float>(par.ConIn / cosA);
        par.ConFi3D = static_cast<float>(par.ConFi / cosA);
        // A concrete wall between columns is measured between their faces.
        if (w.TipoMateriale == checkdata::MatCA) {
            // Half a column comes off at each end that has one. For a length of 500 along that
            // slope and columns 40 wide, NewVer gives 500 - 20 - 20 = 460, otherwise 500 - 25 - 25
            // = 450. Luci[1] keeps the full 500.
            for (const auto [nat, con, con3D] : {std::tuple{par.NatPilIn, par.ConIn, par.ConIn3D},
                                                 std::tuple{par.NatPilFi, par.ConFi, par.ConFi3D}})
                if (nat == checkdata::NP_PilCa || nat == checkdata::NP_PilM)
                    par.Luce -= (par.NewVer ? con : con3D) / 2;
        }

        const bool regolare = DatiVerticaliParete(s, w, phi);
        par.ColonnaRegolare = !par.NewVer && regolare;
        // Asks for more than a regular pile: the two ends must match as well. A regular pile with
        // supports of 40 and 30 therefore has both flags set; with NewVer both stay false.
        par.FormaGenerica = !par.NewVer && !(regolare && par.ConIn == par.ConFi && par.NatPilIn == par.NatPilFi);

        par.NodoPiedeFondazione = false;
        // The test on `s` keeps `s - 1` from going below storey 0; a foundation node under either
        // line is enough.
        if (dg.Codici.Normativa == vantor::TNormativa::DM2018 && dg.Sito.ZonaSismica != 0 && s >= 1)
            par.NodoPiedeFondazione = checkdata::NodoDiFondazione(s - 1, w.Filo1, c.Modello) ||
                                      checkdata::NodoDiFondazione(s - 1, w.Filo2, c.Modello);
        par.FileWrite(numero - 1);
    }
};

} // namespace

void CreaPareti(nubrel::TInputMovra& modello, const corlin::TSefInput& sef)
{
    auto& muri = modello.Muri;
    const int nPiani = modello.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    auto azzera = [&muri] {
        // Covers storey 0 and those above NumPiani too, which the main loop does not visit. A mark
        // left from an earlier run would make that loop skip the wall.
        for (int s = 0; s <= nubrel::MaxPiani; ++s)
            for (int n = 1; n <= muri.numElementi(s); ++n)
                muri.MutElem(s, n).IndiceVerifica = 0;
    };
    genver::EseguiGeneratore(
        {checkdata::NomeFileLavoro(".Pareti"), checkdata::NomeFileLavoro(".Pareti_RisVer")},
        [] { checkdata::TParete::FileApri(true); }, [] { checkdata::TParete::FileChiudi(); }, azzera, [&] {
            genver::TContesto ctx(modello, sef);
            auto gen = std::make_unique<TGeneraPareti>(ctx);
            auto& prog = vantor::progresso();
            prog.SetText("Crea Pareti");
            prog.SetMaximum(nPiani);
            // The order of the walk fixes the numbering: if storey 1 has three walls and one is
            // excluded, they take 1 and 2, and storey 2 starts from 3.
            for (int s = 1; s <= nPiani && s <= nubrel::MaxPiani; ++s) {
                prog.SetValue(s);
                vantor::ElaboraMessaggi();
                for (int j = 1; j <= muri.numElementi(s); ++j) {
                    const auto w = muri.getMuro(j, s);
                    // Excluded walls use up no number, so the records stay contiguous and their
                    // mark stays 0.
                    if (w.Escludi != 0 || w.IndiceVerifica != 0)
                        continue;
                    try {
                        gen->CreaParete(s, j);
                    } catch (const std::exception& e) {
                        // Adds the storey and wall number to the message; the first failing wall
                        // ends the generation.
                        throw vantor::EMovra("Errore nella generazione della parete al piano " + std::to_string(s) +
                                             ", muro " + std::to_string(j) + ": " + e.what());
                    }
                }
            }
        });
}

} // namespace checks
