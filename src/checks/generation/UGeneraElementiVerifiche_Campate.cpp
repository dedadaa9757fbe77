// Beam spans: chains of beam members that act as one beam between two
// supports, written to ".Campate" with each member marked by its span number.
#include <algorithm>
#include <cmath>
#include <memory>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche_Interno.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Progresso.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

using namespace genver;

namespace {

constexpr double gcPi = 3.14159265358979323846;
// A concrete span holds fewer solver elements than this.
constexpr int gcMaxElementiSef = 100;

double gcDist3D(const vantor::TPoint3DS& a, const vantor::TPoint3DS& b)
{
    return std::sqrt(double(b.X - a.X) * (b.X - a.X) + double(b.Y - a.Y) * (b.Y - a.Y) + double(b.Z - a.Z) * (b.Z - a.Z));
}

// The horizontal run that CreaCampata sets against the rise between two points to get a member's
// slope.
double gcDistPianta(const vantor::TPoint3DS& a, const vantor::TPoint3DS& b)
{
    return std::hypot(double(b.X - a.X), double(b.Y - a.Y));
}

// The end of a member at a node: true for its start.
bool gcInizioSu(const nubrel::TAstaMovra& a, int piano, int nodo)
{
    // Storey and fixed line must both match: the two ends of a vertical member share the fixed
    // line and differ only in storey. Callers read false as "the member's end is at the node", so
    // the node passed in must be one of its two ends.
    return a.Piano1 == piano && a.Filo1 == nodo;
}

// Builds one span at a time. Passo looks for a free beam, CreaCampata makes it the seed,
// EstendiCampata lengthens it at both ends as long as ProseguiCampataNelNodo finds a continuation,
// then the record is filled and written. The members and end nodes below are shared by these
// methods and hold only the span in progress.
struct TGeneraCampate {
    TContesto& c;
    int numero = 0; // running span number
    checkdata::TCampata cam;

    // Span in progress: members in order and the current end nodes.
    std::vector<nubrel::TPianoNum> membri;
    // Outer ends of the chain, each a storey and fixed line pair. InserisciAstaInCampata moves
    // them outwards with every member added, and the next joint is looked for there.
    int nodoIni = 0, pianoIni = 0, nodoFin = 0, pianoFin = 0;
    // Taken from the seed and left unchanged while the chain grows, so every joint is judged by
    // the seed's form, role and continuation mark.
    char formaSeme = 0;
    int ruoloSeme = 0, continuazioneSeme = 0;

    explicit TGeneraCampate(TContesto& ctx) : c(ctx) {}

    // Solver elements of the members gathered so far, added to those of a candidate before it
    // joins: with 90 in the span, a member of 9 makes 99 and is accepted, one of 10 makes 100 and
    // ends the span.
    int ElementiSefCampata() const
    {
        int n = 0;
        for (const auto& pn : membri)
            n += c.ContaElementiSefAsta(c.Glob(pn.Piano, pn.Num));
        return n;
    }

    // The member that continues the span through node (piano, nodo) after
    // member `attuale`, or none.
    bool ProseguiCampataNelNodo(int piano, int nodo, nubrel::TPianoNum attuale, nubrel::TPianoNum& prossimo) const
    {
        // A plinth or a restraint at the node is a support, so the span ends here whatever beams
        // meet.
        const auto nd = c.Nodo(piano, nodo);
        if (nd.TipoPlinto > 0 || nd.Vincoli != 0)
            return false;
        // These two forms may run past columns that rise from the node and past nodal loads; for
        // the other forms either one ends the span.
        const bool prefabbricata = FormaTipologia(formaSeme) == TFormaTipologia::Prem ||
                                   FormaTipologia(formaSeme) == TFormaTipologia::Profilato;
        const auto& A = c.Asta(attuale.Piano, attuale.Num);
        std::vector<nubrel::TPianoNum> lista;
        for (const auto& pn : c.AsteNodo(piano, nodo)) {
            const auto& a = c.Asta(pn.Piano, pn.Num);
            // For the two forms above, only a column whose top is not higher than the span's start
            // storey ends the span. With the start on storey 2, a column from 1 to 2 ends it,
            // while one from 2 to 3 is passed over.
            if (eColonna(a)) {
                if (!prefabbricata || std::max<int>(a.Piano1, a.Piano2) <= pianoIni)
                    return false;
                continue;
            }
            if (!eTrave(a))
                continue;
            // The filters below apply to the other beams only; the current member must stay in the
            // list, because the test for exactly two beams counts it. A beam filtered out does not
            // block the joint: of three beams meeting here, one excluded from the checks leaves
            // two, and the span may go on.
            if (!(pn == attuale)) {
                if (c.Modello.GestioneAste.escludiVerifiche(pn.Piano, pn.Num) || a.NonModellata != 0)
                    continue;
                // Beams that already have reinforcement never join another span, and CreaCampata
                // does not extend a seed that has it. A span of several members therefore has
                // none, and testing its first member later is enough.
                if (checkdata::EsistonoArmatureAsta(c.Modello, pn.Piano, pn.Num))
                    continue;
                // With a seed of role 0 or 3, a beam of subtype 1 neither continues the span nor
                // counts as a crossing beam that would end it.
                if (static_cast<int>(a.SottoTipo) == 1 && (ruoloSeme == 0 || ruoloSeme == 3))
                    continue;
                // A beam filed under another storey counts only when it carries the same
                // continuation mark as the seed.
                if (pn.Piano != attuale.Piano && a.AstaContinuazione != continuazioneSeme)
                    continue;
                if (MuroSotto(a) || MuroSopra(a))
                    continue;
            }
            lista.push_back(pn);
        }
        // A load on the node falls inside the span if the chain goes on, so it ends the span
        // except for the two forms let through above.
        if (!prefabbricata && c.CaricoNodale(piano, nodo))
            return false;
        if (MuroSotto(A))
            return false;
        // Two beams means the current one and a single continuation. One alone is a free end,
        // three or more are a crossing where the choice would be ambiguous. The search makes sure
        // that the current member is one of the two.
        if (lista.size() != 2 || std::find(lista.begin(), lista.end(), attuale) == lista.end())
            return false;
        const nubrel::TPianoNum B = lista[0] == attuale ? lista[1] : lista[0];
        const auto& b = c.Asta(B.Piano, B.Num);
        if (AsteNonAllineate(A, b, piano, nodo))
            return false;
        // Each new member is compared with its neighbour, so section and subtype stay those of the
        // seed along the whole chain, and the record can hold a single section.
        if (b.Sezione != A.Sezione || b.SottoTipo != A.SottoTipo)
            return false;
        // The candidate has no wall under or over it, having passed the filter above, so this
        // stops a current member with a wall over it. A beam with a wall thus stays a span of its
        // own.
        if (MuroSotto(A) != MuroSotto(b) || MuroSopra(A) != MuroSopra(b))
            return false;
        // A number other than 0 means that the beam already belongs to a span, this one included.
        // That also closes a ring of beams, each turning by less than 5 degrees: the chain stops
        // on meeting its own members instead of going round again.
        if (b.IndiceVerifica != 0)
            return false;
        if (c.Modello.GestioneAste.escludiVerifiche(B.Piano, B.Num))
            return false;
        // A concrete span holds at most 99 solver elements.
        if (c.Materiale(A) == checkdata::MatCA &&
            ElementiSefCampata() + c.ContaElementiSefAsta(c.Glob(B.Piano, B.Num)) >= gcMaxElementiSef)
            return false;
        prossimo = B;
        return true;
    }

    // A wall on the member's two fixed lines on its storey (under it) or on the
    // storey above (over it).
    bool MuroSotto(const nubrel::TAstaMovra& a) const
    {
        // Only a level member can have a wall along it; for one that changes storey the answer is
        // false without a search.
        return a.Piano1 == a.Piano2 && c.Modello.Muri.getNumMuroFF(a.Filo1, a.Filo2, a.Piano1) > 0;
    }
    bool MuroSopra(const nubrel::TAstaMovra& a) const
    {
        // The bound keeps the search from asking for a storey beyond the last one the model can
        // hold.
        return a.Piano1 == a.Piano2 && a.Piano1 + 1 <= nubrel::MaxPiani &&
               c.Modello.Muri.getNumMuroFF(a.Filo1, a.Filo2, a.Piano1 + 1) > 0;
    }

    // Two members meeting at a node whose axes turn by 5 degrees or more
    // (in plan; in space for masonry-beam sections).
    bool AsteNonAllineate(const nubrel::TAstaMovra& A, const nubrel::TAstaMovra& b, int piano, int nodo) const
    {
        const bool inizioA = gcInizioSu(A, piano, nodo);
        const bool inizioB = gcInizioSu(b, piano, nodo);
        // Far end of A, its end at the node, far end of b. Both vectors then point the same way
        // through the node, however the members were drawn, and a straight course gives an angle
        // of 0.
        const auto pA = c.PuntoAsse(A, !inizioA), pN = c.PuntoAsse(A, inizioA), pB = c.PuntoAsse(b, !inizioB);
        // Height counts for this form only; for the others a change of slope at the joint does not
        // end the span. In plan, directions (500, 0) and (300, 20) turn by 3.8 degrees and
        // continue, (500, 0) and (300, 30) turn by 5.7 and do not.
        const bool spazio = FormaTipologia(formaSeme) == TFormaTipologia::Profilato;
        const double ux = pN.X - pA.X, uy = pN.Y - pA.Y, uz = spazio ? pN.Z - pA.Z : 0.0;
        const double vx = pB.X - pN.X, vy = pB.Y - pN.Y, vz = spazio ? pB.Z - pN.Z : 0.0;
        const double nu = std::sqrt(ux * ux + uy * uy + uz * uz), nv = std::sqrt(vx * vx + vy * vy + vz * vz);
        // A member without length, such as a vertical one seen in plan, has no direction: it
        // counts as not aligned, and the division below never meets a zero.
        if (nu <= 0 || nv <= 0)
            return true;
        // Rounding can push the cosine of two parallel axes just past 1, where acos gives NaN; the
        // comparison would then be false whatever the angle.
        const double cosang = std::clamp((ux * vx + uy * vy + uz * vz) / (nu * nv), -1.0, 1.0);
        return std::acos(cosang) >= 5.0 * gcPi / 180.0;
    }

    // Marks the member in the model with the running number, adds it to the chain and moves that
    // end of the span to the member's other node. The mark must be written at once, since the
    // search for the next member relies on it.
    void InserisciAstaInCampata(nubrel::TPianoNum pn, bool inTesta)
    {
        c.Modello.GestioneAste.setIndiceVerifica(pn.Piano, pn.Num, numero);
        const auto& a = c.Asta(pn.Piano, pn.Num);
        if (inTesta) {
            // Members found backwards go in front, so the list always runs from the start node to
            // the end node, the order in which CreaCampata walks it.
            membri.insert(membri.begin(), pn);
            const bool ini = gcInizioSu(a, pianoIni, nodoIni);
            nodoIni = ini ? a.Filo2 : a.Filo1;
            pianoIni = ini ? a.Piano2 : a.Piano1;
        } else {
            membri.push_back(pn);
            const bool ini = gcInizioSu(a, pianoFin, nodoFin);
            nodoFin = ini ? a.Filo2 : a.Filo1;
            pianoFin = ini ? a.Piano2 : a.Piano1;
        }
    }

    // Needs the seed already in the list and the end nodes set to the seed's own ends.
    void EstendiCampata()
    {
        // Backwards from the start node, then forwards from the end node; a
        // member that climbs to another storey ends the chain on its side.
        for (int lato = 0; lato < 2; ++lato) {
            for (int guardia = 0; guardia < 100000; ++guardia) {
                const nubrel::TPianoNum attuale = lato == 0 ? membri.front() : membri.back();
                const int piano = lato == 0 ? pianoIni : pianoFin;
                const int nodo = lato == 0 ? nodoIni : nodoFin;
                nubrel::TPianoNum B;
                if (!ProseguiCampataNelNodo(piano, nodo, attuale, B))
                    break;
                InserisciAstaInCampata(B, lato == 0);
                const auto& b = c.Asta(B.Piano, B.Num);
                // Tested after the insertion: the climbing member itself belongs to the span, what
                // follows it does not.
                if (b.Piano1 != b.Piano2)
                    break;
            }
        }
    }

    // Strengthening numbers counted from 1; -1 stands for none, which the tests for a number above
    // 0 rely on.
    struct TRinforziCampata {
        int32_t IdRes = -1, IdAll = -1;
    };
    // Only a seismic assessment strengthens existing spans; a number that
    // the model's strengthening table does not hold is passed over.
    TRinforziCampata RinforziCampata(const vantor2::TSezione& sez) const
    {
        // Reads the section's slots from 1 to 10. When several are of the same group the last one
        // wins: enlargements numbered 3 and 5 give IdAll = 5. The table is read from 0, hence the
        // minus 1, but the number kept counts from 1.
        TRinforziCampata r;
        if (!c.Valutazione)
            return r;
        const auto& cons = c.Modello.EditorConsolidamenti;
        for (int k = 1; k <= std::min<int>(sez.NumConsolidamenti, 10); ++k) {
            const int numero = sez.Consolidamenti[k];
            if (numero < 1 || numero > cons.Conta())
                continue;
            switch (cons.Tipo(numero - 1).Tipo) {
            case vantor2::ctResineAumentoPortanza: r.IdRes = numero; break;
            case vantor2::ctAllargamentoSezione:
            case vantor2::ctRinforzoInferioreTrave:
            case vantor2::ctAllargamentoTrave:
            case vantor2::ctRinforzoTrave:
            case vantor2::ctNervaturaTraveASpessore: r.IdAll = numero; break;
            default: break;
            }
        }
        return r;
    }

    // Support width and nature at a span end: the column on the node along the
    // span's plan direction, the column above, else nothing.
    void NaturaAppoggio(int piano, int nodo, double phi, float& larghezza, uint8_t& natura) const
    {
        larghezza = c.LarghezzaPilastroSuDirezione(piano, nodo, phi, natura);
    }

    // Builds and writes the span that starts from member j of storey s. The order matters: seed
    // values and number first, then the chain, then the member data along it, and last the ends,
    // supports and checks, which read the finished chain.
    void CreaCampata(int s, int j)
    {
        const nubrel::TPianoNum seme{s, j};
        const auto seed = c.Asta(s, j);
        const auto& sez = c.Modello.EditorTipologie.Tipologia(seed.Sezione);
        cam.Clear();
        membri.clear();
        nodoIni = seed.Filo1;
        pianoIni = seed.Piano1;
        nodoFin = seed.Filo2;
        pianoFin = seed.Piano2;
        formaSeme = static_cast<char>(sez.Forma);
        ruoloSeme = static_cast<int>(seed.SottoTipo);
        continuazioneSeme = seed.AstaContinuazione;

        cam.Mater = sez.TipoMateriale;
        // The field is one byte: section numbers above 255 are stored as 255 instead of wrapping
        // round.
        cam.Tipologia = static_cast<uint8_t>(std::min<int>(seed.Sezione, 255));
        cam.Forma = static_cast<char16_t>(sez.Forma);
        cam.Piano = static_cast<uint8_t>(s);
        cam.Travata = 0;
        cam.TipoCampata = static_cast<uint8_t>(seed.TipoAsta);
        // An existing span, its concrete or steel from tests: the checks
        // waive the code's bar minima and detailing for it.
        cam.Esistente = sez.TipoMateriale == checkdata::MatCA &&
                        EsistenteSezioneCA(c.Modello, seed.Sezione, s, false, AcciaioFerriAstaCA(c.Modello, s, j));
        cam.AzzeraRisultatiVerifiche();
        // Raised before the seed goes in, because the insertion writes this number into the model.
        // The first span gets number 1.
        ++numero;
        const auto& cop = c.Modello.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri;
        cam.Cop = (FormaTipologia(formaSeme) == TFormaTipologia::Fondazione || ruoloSeme == 6) ? cop[1] : cop[2];

        InserisciAstaInCampata(seme, false);
        // Inserting the seed moved the end node; put the span's ends back.
        nodoIni = seed.Filo1;
        pianoIni = seed.Piano1;
        nodoFin = seed.Filo2;
        pianoFin = seed.Piano2;
        // A seed that climbs to another storey is extended only if it has a continuation mark;
        // otherwise it is a span by itself.
        if ((seed.Piano1 == seed.Piano2 || seed.AstaContinuazione != 0) &&
            !checkdata::EsistonoArmatureAsta(c.Modello, s, j))
            EstendiCampata();

        // Member data in span order.
        auto& L = cam.Aste;
        // Member arrays count from 1. With three members the lengths use 1 to 3, while nodes and
        // heights have one more entry, 1 to 4.
        L.SettaLen(static_cast<int32_t>(membri.size()));
        L.Nodi[1] = nodoIni;
        int nodoCorr = nodoIni, pianoCorr = pianoIni;
        cam.Luce = 0;
        std::vector<vantor::TPoint3DS> punti{c.PuntoNodo(pianoIni, nodoIni)};
        for (std::size_t i = 0; i < membri.size(); ++i) {
            const auto& pn = membri[i];
            const auto& a = c.Asta(pn.Piano, pn.Num);
            const bool avanti = gcInizioSu(a, pianoCorr, nodoCorr);
            const std::size_t k = i + 1;
            const int g = c.Glob(pn.Piano, pn.Num);
            // The storey stored is the higher of the member's two ends, which for a climbing
            // member can differ from the storey it is filed under.
            L.Id[k] = {g, std::max<int>(a.Piano1, a.Piano2), pn.Num};
            L.Segmenti[k] = static_cast<uint8_t>(std::min(c.ContaElementiSefAsta(g), 255));
            L.NonInvert[k] = avanti ? 1 : 0;
            const auto p0 = c.PuntoAsse(a, avanti), p1 = c.PuntoAsse(a, !avanti);
            const float lung = static_cast<float>(gcDist3D(p0, p1));
            L.Luci[k] = lung;
            L.Quote[k] = p0.Z;
            // The next member overwrites this with its own start height, so at an inner joint the
            // height of the following member stays.
            L.Quote[k + 1] = p1.Z;
            // Slope in radians, positive when the member rises along the span: 100 up over a run
            // of 100 gives 0.785.
            L.AlzoRad[k] = static_cast<float>(std::atan2(double(p1.Z - p0.Z), gcDistPianta(p0, p1)));
            cam.Luce += lung;
            nodoCorr = avanti ? a.Filo2 : a.Filo1;
            pianoCorr = avanti ? a.Piano2 : a.Piano1;
            L.Nodi[k + 1] = nodoCorr;
            punti.push_back(c.PuntoNodo(pianoCorr, nodoCorr));
        }
        // Course in plan and in elevation at the inner joints.
        bool spezzataO = false, spezzataV = false;
        // Each joint compares the third node with the straight line through the two before it. A
        // single member has no inner joint and stays straight both ways.
        for (std::size_t k = 1; k + 1 < punti.size(); ++k) {
            const auto &a = punti[k - 1], &b = punti[k], &q = punti[k + 1];
            const double dx = b.X - a.X, dy = b.Y - a.Y, lp = std::hypot(dx, dy);
            if (lp > 0) {
                // Distance in plan of the third node from that line. For (0, 0), (400, 0) and
                // (800, 3) it is 400 * 3 / 400 = 3, above the tolerance of 1, so the course is
                // broken.
                const double lato = (dx * (q.Y - a.Y) - dy * (q.X - a.X)) / lp;
                if (std::fabs(lato) > 1.0)
                    spezzataO = true;
                // How far the third node lies along the line in plan; the slope of the first
                // stretch is carried on to there. Heights 0, 10 and 20 at 0, 400 and 800 give an
                // expected 0 + 10 * 800 / 400 = 20, so the course is straight.
                const double t = ((q.X - a.X) * dx + (q.Y - a.Y) * dy) / lp;
                const double zRetta = a.Z + (b.Z - a.Z) * t / lp;
                if (std::fabs(q.Z - zRetta) > 1.0)
                    spezzataV = true;
            }
        }
        cam.AndaturaO = spezzataO ? checkdata::TC_Spezzata : checkdata::TC_Lineare;
        cam.AndaturaV = spezzataV ? checkdata::TC_Spezzata : checkdata::TC_Lineare;

        // Ends.
        const auto& aPrimo = c.Asta(membri.front().Piano, membri.front().Num);
        const auto& aUltimo = c.Asta(membri.back().Piano, membri.back().Num);
        // Tells which end of the first and of the last member lies on the span's ends, so that
        // axis points and height offsets are taken from the right end even for a member drawn
        // against the span.
        const bool iniPrimo = gcInizioSu(aPrimo, pianoIni, nodoIni);
        const bool iniUltimo = gcInizioSu(aUltimo, pianoFin, nodoFin);
        cam.Ni = nodoIni;
        cam.PNi = pianoIni;
        cam.Nf = nodoFin;
        cam.PNf = pianoFin;
        cam.Pi = c.PuntoNodo(pianoIni, nodoIni);
        cam.Pf = c.PuntoNodo(pianoFin, nodoFin);
        cam.Pai = c.PuntoAsse(aPrimo, iniPrimo);
        cam.Paf = c.PuntoAsse(aUltimo, iniUltimo);
        cam.DeltaZi = iniPrimo ? aPrimo.DeltaZIni : aPrimo.DeltaZFin;
        cam.DeltaZf = iniUltimo ? aUltimo.DeltaZIni : aUltimo.DeltaZFin;

        // Supports.
        const double phi = std::atan2(double(cam.Pf.Y - cam.Pi.Y), double(cam.Pf.X - cam.Pi.X));
        // Section height for the first stirrup's distance: the sum of the three H values, or D[2]
        // for a section that gives none.
        double hSez = 0;
        for (int i = 1; i <= 3; ++i)
            hSez += sez.H[i];
        if (hSez <= 0)
            hSez = sez.D[2];
        // Fills the support data of one end. A span of role 3 gets no support at all; for the
        // others the column's width in plan is carried onto the sloping axis.
        auto appoggio = [&](int piano, int nodo, float alfa, float& con, uint8_t& nat, float& con3D, float& dist) {
            if (ruoloSeme == 3) {
                con = 0;
                nat = checkdata::NP_None;
                con3D = 0;
                dist = 0;
                return;
            }
            NaturaAppoggio(piano, nodo, phi, con, nat);
            const double a = std::fabs(double(alfa));
            // Margin around the vertical, in radians: 20 degrees for steel, 10 for the other
            // materials. Within it the cosine nears 0 and the width along the axis would grow
            // without limit, so both 3D values are set to 0.
            const double soglia = cam.Mater == checkdata::MatAcciaio ? 0.349066 : 0.174533;
            const bool quasiVerticale = std::fabs(a - gcPi / 2) < soglia || std::fabs(a - 3 * gcPi / 2) < soglia;
            if (quasiVerticale || (a > gcPi / 2 && a < 3 * gcPi / 2)) {
                con3D = 0;
                dist = 0;
            } else {
                // Width measured along the slope: 30 in plan at 30 degrees gives 30 / 0.866 =
                // 34.6.
                con3D = static_cast<float>(con / std::cos(a));
                // For a height of 50, a cover of 3 and a slope of 45 degrees the tangent is 1 and
                // the distance is 25 - 3 = 22; it shrinks towards 0 as the beam becomes level.
                const double t = std::fabs(std::tan(gcPi / 2 - a));
                dist = t > 0 ? static_cast<float>((hSez / 2 - cam.Cop) / t) : 0.0f;
            }
        };
        appoggio(pianoIni, nodoIni, L.AlzoRad[1], cam.ConIn, cam.NatPilIn, cam.ConIn3D, cam.Dist3DPrimaStaffa);
        appoggio(pianoFin, nodoFin, L.AlzoRad[static_cast<std::size_t>(L.Conta())], cam.ConFi, cam.NatPilFi,
                 cam.ConFi3D, cam.Dist3DUltimStaffa);
        cam.NumElemIn = c.ContaConnessioniNodo(pianoIni, nodoIni) - 1;
        cam.NumElemFi = c.ContaConnessioniNodo(pianoFin, nodoFin) - 1;
        // From here on a masonry section is handled as concrete, so the concrete block below fills
        // its switches too. Esistente was decided earlier on the section's own material and stays
        // false for it.
        if (cam.Mater == checkdata::MatMuratura)
            cam.Mater = checkdata::MatCA;

        // Checks that apply.
        const bool senzaArmature = !checkdata::EsistonoArmatureAsta(c.Modello, membri.front().Piano, membri.front().Num);
        // The strengthening of an existing span: the resins injected under a
        // foundation and the enlargements of the section (foundation beams,
        // bottom strengthening, enlargement, strengthening, rib under a flat
        // beam), by strengthening-type number from 1.
        const auto rinforzi = RinforziCampata(sez);
        if (cam.Mater == checkdata::MatCA) {
            auto v = cam.Mat_CA.V();
            const bool nervatura = ruoloSeme == 6 || ruoloSeme == 7;
            v.SetBool(checkdata::TCampata_Mat_CA::EseguireVerDeform,
                      FormaTipologia(formaSeme) != TFormaTipologia::Fondazione &&
                          seed.TipoAsta == nubrel::TTipoAsta::Trave && senzaArmature && !nervatura &&
                          !MuroSotto(aPrimo));
            // An unreinforced foundation is not checked in bending, unless
            // its enlargement brings bars.
            v.SetBool(checkdata::TCampata_Mat_CA::EseguireVerFlessione,
                      !(FormaTipologia(formaSeme) == TFormaTipologia::Fondazione && rinforzi.IdAll <= 0 &&
                        c.Modello.EditorTipologie.getFondNonArmata(seed.Sezione)));
            v.SetBool(checkdata::TCampata_Mat_CA::EseguiVerificaTorsione,
                      checkdata::VerificaTorsioneTraveRichiesta(c.Modello, membri.front().Piano, membri.front().Num));
            v.Set<int32_t>(checkdata::TCampata_Mat_CA::Id_Res, rinforzi.IdRes);
            v.Set<int32_t>(checkdata::TCampata_Mat_CA::Id_All, rinforzi.IdAll);
        }
        cam.NervPlatea = ruoloSeme == 7 && !c.Valutazione;
        // A beam at a plinth's level carries the seismic tie force whatever
        // its kind: the plinth check leaves the column's shear to it.
        cam.CollPlinti = !c.Valutazione &&
                         (ruoloSeme == 6 || std::any_of(membri.begin(), membri.end(), [&](const nubrel::TPianoNum& pn) {
                              return TraveSuPlinto(c.Modello, c.Asta(pn.Piano, pn.Num));
                          }));
        // A cantilever of several members has its free end on the first or
        // on the last one.
        cam.Mensola = c.Modello.GestioneAste.eMensola(membri.front().Piano, membri.front().Num) ||
                      c.Modello.GestioneAste.eMensola(membri.back().Piano, membri.back().Num);
        cam.SopraElevazione = cam.AmplSollSovrElevEi = cam.AmplSollSovrElevEf = false;

        // Serviceability switches: rare, frequent, quasi-permanent; stresses,
        // deflection, cracking.
        auto att = [&](int kind, int comb, int sub) {
            return checkdata::VerificaAttivaDaPreferenze(kind, comb, sub, c.Valutazione);
        };
        auto& vs = cam.VerSle;
        // An enlarged section is not checked in service.
        if (cam.Mater == checkdata::MatCA && cam.Mat_CA.V().Bool(checkdata::TCampata_Mat_CA::EseguireVerFlessione) &&
            !cam.ePremoTbs() && rinforzi.IdAll <= 0) {
            // Three groups of three, one group per load combination. The bending switch read in
            // the condition is set further up, so this has to follow it.
            vs = {att(0, 0, 0), att(0, 0, 1), att(0, 0, 2), att(0, 1, 0), att(0, 1, 1),
                  att(0, 1, 2), att(0, 2, 0), att(0, 2, 1), att(0, 2, 2)};
        } else if (cam.Mater == checkdata::MatAcciaio || cam.Mater == checkdata::MatLegno) {
            const int k = cam.Mater == checkdata::MatAcciaio ? 2 : 1;
            // The third place of each group, cracking, is off for steel and timber.
            vs = {att(k, 0, 0), att(k, 0, 1), false, att(k, 1, 0), att(k, 1, 1), false, att(k, 2, 0), att(k, 2, 1), false};
        } else {
            vs = {};
        }
        // Records count from 0 and spans from 1, so the number in the model less one finds the
        // record.
        cam.FileWrite(numero - 1);
    }

    // One pass over all storeys for a single family, foundation or elevation, told apart by the
    // form of the seed's section.
    void Passo(bool fondazione)
    {
        auto& prog = vantor::progresso();
        prog.SetText(fondazione ? "Crea Campate di fondazione" : "Crea Campate di elevazione");
        prog.SetMaximum(c.NumPiani);
        const auto& ga = c.Modello.GestioneAste;
        for (int s = 0; s <= c.NumPiani && s <= nubrel::MaxPiani; ++s) {
            prog.SetValue(s);
            vantor::ElaboraMessaggi();
            for (int j = 1; j <= ga.numElementi(s); ++j) {
                const auto& a = c.Asta(s, j);
                // Members taken into an earlier span already have a number and are skipped: if the
                // chain from member 3 took in member 7, the loop passes over 7 when it gets there.
                // Beams without a section are left out too.
                if (ga.escludiVerifiche(s, j) || a.NonModellata != 0 || !eTrave(a) || a.IndiceVerifica != 0 ||
                    a.Sezione < 1)
                    continue;
                if ((FormaTipologia(c.Forma(a)) == TFormaTipologia::Fondazione) != fondazione)
                    continue;
                // Caught for each seed, so that the error is handled together with the storey and
                // member it arose on.
                try {
                    CreaCampata(s, j);
                } catch (const std::exception& e) {
                    ErroreElemento("della campata", s, j, e);
                }
            }
        }
    }
};

} // namespace

// The members' check numbers must be cleared before the passes run: any number other than 0 reads
// as "already in a span", and left over from an earlier run it would keep the beam out of the new
// file.
void GeneraCampate(nubrel::TInputMovra& modello, const corlin::TSefInput& sef)
{
    EseguiGeneratore(
        {checkdata::NomeFileLavoro(".Campate"), checkdata::NomeFileLavoro(".Campate2")},
        [] { checkdata::TCampata::FileApri(true); }, [] { checkdata::TCampata::FileChiudi(); },
        [&modello] { AzzeraIndiciAste(modello, true); },
        [&] {
            TContesto ctx(modello, sef);
            // The same generator runs both passes, so the numbering goes on: with 40 elevation
            // spans, the first foundation span is number 41.
            auto gen = std::make_unique<TGeneraCampate>(ctx);
            gen->Passo(false);
            gen->Passo(true);
        });
}

} // namespace checks
