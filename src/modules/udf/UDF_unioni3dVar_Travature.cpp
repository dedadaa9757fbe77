// The points of the joint model as a lattice girder's hand-over takes them:
// in the model's global axes or in the plane of the girder's frame; a
// plane frame's lattice girders handed to our designer: the frame's
// members and nodes gathered from the joint model, turned into the
// frame's plane and given as the designer's nodes and bars.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "modules/udf/UDF_TravatureReticolariModello.h"
#include "modules/udf/UDF_unioni3dVar.h"
#include "platform/nubrel/Inputmovra_deftipi.h"

namespace udf {

// Turns the point in place using MatRot, which must be set beforehand. The origin passed is zero,
// so local coordinates are measured from the global origin and not from the start of the frame.
void TUdf_Dati::ConvGloLoc(float& xi, float& yi, float& zi) const
{
    const auto p = vantor::Libreriag::RotoTraslaGlob_Loc(vantor::Libreriag::Point3dS(xi, yi, zi), MatRot, vantor::Libreriag::Point3dS(0, 0, 0));
    xi = p.X, yi = p.Y, zi = p.Z;
}

void TUdf_Dati::ConvLocGlo(float& xi, float& yi, float& zi) const
{
    const auto p = vantor::Libreriag::RotoTraslaLoc_Glob(vantor::Libreriag::Point3dS(xi, yi, zi), MatRot, vantor::Libreriag::Point3dS(0, 0, 0));
    xi = p.X, yi = p.Y, zi = p.Z;
}

void TUdf_Dati::CoordinateNodo(int32_t IndNodo, float& xi, float& yi, float& zi) const
{
    const auto& n = Nodo(IndNodo);
    xi = n.x, yi = n.Y, zi = n.z;
}

// Gives the real ends of the bar, with each end's offsets added to its node and SpoZ taken off
// both heights: node height 300, NiPosZ 10 and SpoZ 5 give 305. CoordinateNodo alone gives the
// bare node.
void TUdf_Dati::CoordinateAsta(int32_t IndAsta, float& xi, float& yi, float& zi, float& xf, float& yf,
                               float& zf) const
{
    const auto& a = Asta(IndAsta);
    CoordinateNodo(a.Noi, xi, yi, zi);
    CoordinateNodo(a.Nof, xf, yf, zf);
    xi += a.NiPosX, yi += a.NiPosY, zi += a.NiPosZ - a.SpoZ;
    xf += a.NfPosX, yf += a.NfPosY, zf += a.NfPosZ - a.SpoZ;
}

// The result is an index from 0, and -1 when the frame has no record; callers test the sign before
// using it.
int CercaDatiTravature_New(const std::vector<TUdf_Dati_DatiTravature>& travature, int numTelaio)
{
    for (size_t k = 0; k < travature.size(); ++k)
        if (travature[k].Dati.NumTelaio == numTelaio)
            return static_cast<int>(k);
    return -1;
}

// Beams belong to the frame by their Telaio, columns by the grid line of their initial node. Nodes
// are listed in order of first use, so bars 1-2 and 2-3 give 1, 2, 3. The order of the bars must
// stay stable, because GestioneReticolare_New compares a stored girder with it bar by bar.
void AsteNodiTelaio(const TUdf_Dati& d, int32_t telaio, const std::vector<int>& fili, std::vector<int32_t>& nodi,
                    std::vector<int32_t>& aste)
{
    nodi.clear(), aste.clear();
    const auto sulTelaio = [&](int32_t n) {
        return std::find(fili.begin(), fili.end(), d.Nodo(n).Num_Filo) != fili.end();
    };
    for (int32_t i = 1; i <= d.NumAste; ++i) {
        const auto& a = d.Asta(i);
        if (a.AstaSost)
            continue;
        if (!(a.ElemTrave ? a.Telaio == telaio : sulTelaio(a.Noi)))
            continue;
        // Of bars joining the same two nodes, in either direction, only the lowest numbered is
        // kept.
        const bool ripetuta = std::any_of(aste.begin(), aste.end(), [&](int32_t j) {
            const auto& b = d.Asta(j);
            return (b.Noi == a.Noi && b.Nof == a.Nof) || (b.Noi == a.Nof && b.Nof == a.Noi);
        });
        if (ripetuta)
            continue;
        aste.push_back(i);
        for (int32_t n : {a.Noi, a.Nof})
            if (std::find(nodi.begin(), nodi.end(), n) == nodi.end())
                nodi.push_back(n);
    }
}

// The frame's axis runs from the first grid line to the last. Heights are set to zero so that
// nodes at different storeys cannot tilt it. The loop does not stop at a match, so the last node
// found on each line counts; with no grid lines both points stay at the origin.
vantor::Libreriag::TMatRot MatRotTelaio(const TUdf_Dati& d, const std::vector<int>& fili)
{
    vantor::TPoint3DS a{}, b{};
    if (!fili.empty())
        for (int32_t n = 1; n <= d.NumNodi; ++n) {
            const auto& p = d.Nodo(n);
            if (p.Num_Filo == fili.front())
                a = {p.x, p.Y, 0};
            if (p.Num_Filo == fili.back())
                b = {p.x, p.Y, 0};
        }
    return vantor::Libreriag::MatRot2P(a, b, 2);
}

// Everything is built in r and in local index vectors, and handed over only when all bars have
// passed. On failure m is left empty, while VetIndNo and VetIndTr in d keep their former contents.
bool GeneraDatiTravature_New(TUdf_Dati& d, const std::vector<int32_t>& nodi, const std::vector<int32_t>& aste,
                             const TSezioniReticolare& sezioni, progettisti::TModelloReticolare& m,
                             std::string& errore)
{
    m = {};
    // The girder record's own limits and words, those the model refuses
    // an edited girder with.
    nubrel::TTRV_Dati limiti;
    // The lists are sized without being filled so that Controlla can word the message when there
    // are too many bars or nodes.
    limiti.Aste.resize(aste.size());
    limiti.Nodi.resize(nodi.size());
    if (aste.size() > static_cast<size_t>(nubrel::TTRV_Dati::MaxAste) ||
        nodi.size() > static_cast<size_t>(nubrel::TTRV_Dati::MaxNodi)) {
        errore = limiti.Controlla();
        return false;
    }
    const auto fuori = [&](int32_t n) { return n < 1 || n > d.NumNodi; };
    for (int32_t n : nodi)
        if (fuori(n)) {
            errore = "Nodo " + std::to_string(n) + " della travatura reticolare non presente nel modello delle unioni";
            return false;
        }
    progettisti::TModelloReticolare r;
    // indNo is indexed by joint node number, which starts from 1, hence the extra place; indTr
    // runs parallel to aste. In both, -1 means not present in the girder model.
    std::vector<int32_t> indNo(static_cast<size_t>(d.NumNodi) + 1, -1), indTr(aste.size(), -1);
    for (int32_t n : nodi) {
        float x = 0, y = 0, z = 0;
        d.CoordinateNodo(n, x, y, z);
        d.ConvGloLoc(x, y, z);
        // The local x and z become the girder's plane coordinates, enlarged ten times; the local
        // y, across the frame, is dropped. ModelloDaTravatura uses the same factor.
        const int k = r.AggiungiNodo(10.0 * x, 10.0 * z);
        indNo[static_cast<size_t>(n)] = k;
        r.Nodi[static_cast<size_t>(k)].NodoUdf = n;
    }
    for (size_t i = 0; i < aste.size(); ++i) {
        if (aste[i] < 1 || aste[i] > d.NumAste) {
            errore = "Asta " + std::to_string(aste[i]) +
                     " della travatura reticolare non presente nel modello delle unioni";
            return false;
        }
        const auto& a = d.Asta(aste[i]);
        // The range tests must come first, since the node numbers are then used as indexes into
        // indNo.
        if (fuori(a.Noi) || fuori(a.Nof) || indNo[static_cast<size_t>(a.Noi)] < 0 ||
            indNo[static_cast<size_t>(a.Nof)] < 0) {
            errore = "Asta " + std::to_string(aste[i]) + " della travatura reticolare con un nodo non consegnato";
            return false;
        }
        TSezioneReticolare s;
        // Written as a negated comparison so that a section value that is not a number is refused
        // along with zero and negative ones.
        if (!sezioni || !sezioni(a.Tip, s) || !(s.A > 0 && s.i > 0 && s.fy > 0)) {
            errore = "Sezione dell'asta " + std::to_string(aste[i]) + " (tipologia " + std::to_string(a.Tip) +
                     ") non disponibile per la travatura reticolare";
            return false;
        }
        // A negative result means that the bar was refused, which is no error here: its indTr
        // stays -1 and the model simply has fewer bars than aste.
        const int k = r.AggiungiAsta(indNo[static_cast<size_t>(a.Noi)], indNo[static_cast<size_t>(a.Nof)]);
        indTr[i] = k;
        if (k < 0)
            continue;
        auto& b = r.Aste[static_cast<size_t>(k)];
        b.A = s.A, b.i = s.i, b.Alfa = s.Alfa, b.fy = s.fy, b.Tipo = a.Tip;
    }
    m = std::move(r);
    d.VetIndNo = std::move(indNo);
    d.VetIndTr = std::move(indTr);
    errore.clear();
    return true;
}

// Nodes and bars keep the order and indexes of t, so Ni, Nf and the support indexes carry over
// unchanged. NodoUdf is not set, as the record's nodes are not tied to joint nodes here.
bool ModelloDaTravatura(const nubrel::TTRV_Dati& t, const TSezioniReticolare& sezioni,
                        progettisti::TModelloReticolare& m, std::string& errore)
{
    m = {};
    if (errore = t.Controlla(); !errore.empty())
        return false;
    progettisti::TModelloReticolare r;
    for (const auto& n : t.Nodi) {
        r.Nodi.push_back({});
        r.Nodi.back().x = 10.0 * n.X, r.Nodi.back().y = 10.0 * n.Y;
    }
    // The first support holds both directions and the second only the vertical one, leaving the
    // girder free to lengthen. A negative index means no support.
    if (t.Appoggio1 >= 0)
        r.Nodi[static_cast<size_t>(t.Appoggio1)].VincoloX = r.Nodi[static_cast<size_t>(t.Appoggio1)].VincoloY = true;
    if (t.Appoggio2 >= 0)
        r.Nodi[static_cast<size_t>(t.Appoggio2)].VincoloY = true;
    for (size_t i = 0; i < t.Aste.size(); ++i) {
        const auto& a = t.Aste[i];
        TSezioneReticolare s;
        if (!sezioni || !sezioni(a.Sezione, s) || !(s.A > 0 && s.i > 0 && s.fy > 0)) {
            errore = "Sezione dell'asta " + std::to_string(i + 1) + " (tipologia " + std::to_string(a.Sezione) +
                     ") non disponibile per la travatura reticolare";
            return false;
        }
        progettisti::TAstaReticolare b;
        b.Ni = a.Ni, b.Nf = a.Nf, b.A = s.A, b.i = s.i, b.Alfa = s.Alfa, b.fy = s.fy, b.Tipo = a.Sezione;
        r.Aste.push_back(b);
    }
    m = std::move(r);
    return true;
}

// Returns false without touching errore when there is nothing to read: no record, as with the -1
// from CercaDatiTravature_New, no stored position, or no side file.
bool CaricaDatiTravature_New(const std::vector<TUdf_Dati_DatiTravature>& travature, int numTrav,
                             const std::filesystem::path& fileLaterale, progettisti::TModelloReticolare& m,
                             std::string& errore)
{
    std::error_code ec;
    if (numTrav < 0 || static_cast<size_t>(numTrav) >= travature.size() ||
        travature[static_cast<size_t>(numTrav)].Dati.IndUdf < 0 || !std::filesystem::exists(fileLaterale, ec))
        return false;
    return progettisti::LeggiTravaturaReticolare(fileLaterale, travature[static_cast<size_t>(numTrav)].Dati.IndUdf,
                                                 m, errore);
}

bool GestioneReticolare_New(TUdf_Dati& d, std::vector<TUdf_Dati_DatiTravature>& travature, int32_t numAsta,
                            const std::vector<int>& fili, const TSezioniReticolare& sezioni,
                            const std::filesystem::path& fileLaterale, progettisti::TReticolare& esito,
                            std::string& errore)
{
    // Not read again, but as a named local it lives until the function returns and so spans the
    // bar check below.
    const progettisti::TNormaUnioni norma(NormaModelloUnioni(d));
    if (numAsta < 1 || numAsta > d.NumAste) {
        errore = "Asta " + std::to_string(numAsta) + " non presente nel modello delle unioni";
        return false;
    }
    const int telaio = d.Asta(numAsta).Telaio;
    std::vector<int32_t> nodi, aste;
    AsteNodiTelaio(d, telaio, fili, nodi, aste);
    // Must come before GeneraDatiTravature_New, which turns the nodes through ConvGloLoc with this
    // matrix.
    d.MatRot = MatRotTelaio(d, fili);
    progettisti::TModelloReticolare nuovo, m;
    if (!GeneraDatiTravature_New(d, nodi, aste, sezioni, nuovo, errore))
        return false;
    // The stored girder when it still is this frame's: its bars between
    // the same joint-model nodes in the same order.
    const int numTrav = CercaDatiTravature_New(travature, telaio);
    std::string letto;
    // A read error goes into letto and is not reported: a girder that cannot be read is treated as
    // not kept, and the newly generated one takes its place.
    bool conservata = CaricaDatiTravature_New(travature, numTrav, fileLaterale, m, letto) &&
                      m.Aste.size() == nuovo.Aste.size() && m.Nodi.size() == nuovo.Nodi.size();
    // Bars are matched by the joint nodes at their ends, start with start and end with end, so a
    // bar turned round counts as a change. When all match, the stored model is used with its own
    // data.
    for (size_t k = 0; conservata && k < m.Aste.size(); ++k)
        conservata = m.Nodi[static_cast<size_t>(m.Aste[k].Ni)].NodoUdf ==
                         nuovo.Nodi[static_cast<size_t>(nuovo.Aste[k].Ni)].NodoUdf &&
                     m.Nodi[static_cast<size_t>(m.Aste[k].Nf)].NodoUdf ==
                         nuovo.Nodi[static_cast<size_t>(nuovo.Aste[k].Nf)].NodoUdf;
    if (!conservata)
        m = std::move(nuovo);
    // Only the bars the designer took: a refused one has no force here.
    std::vector<int32_t> prese;
    // Keeps the forces in step with the model's bars: for bars 4, 7, 9 with VetIndTr 0, -1, 1, the
    // list becomes 4, 9. Without this, every force after a refused bar would fall on the wrong
    // one.
    for (size_t i = 0; i < aste.size(); ++i)
        if (d.VetIndTr[i] >= 0)
            prese.push_back(aste[i]);
    std::vector<double> Nmax, Nmin;
    ForzeAsteTravatura(d, prese, Nmax, Nmin);
    esito = progettisti::VerificaAsteReticolare(m, Nmax, Nmin);
    // Starts from the stored position, or -1 for a new girder, is handed to the save and then kept
    // in IndUdf. The record and the modified flag change only after a successful save, though
    // esito is already filled if it fails.
    int64_t pos = numTrav >= 0 ? travature[static_cast<size_t>(numTrav)].Dati.IndUdf : -1;
    if (errore = progettisti::SalvaTravaturaReticolare(fileLaterale, m, pos); !errore.empty())
        return false;
    d.FlagModifiche = true;
    if (numTrav < 0) {
        TUdf_Dati_DatiTravature t;
        t.Dati.NewQuillet = true;
        t.Dati.NumTelaio = static_cast<int16_t>(telaio);
        travature.push_back(t);
    }
    travature[static_cast<size_t>(numTrav >= 0 ? numTrav : static_cast<int>(travature.size()) - 1)].Dati.IndUdf = pos;
    return true;
}

// Takes the extremes over both ends and both signs of the envelope, enlarged ten times: 12, -3, 8
// and -5 give 120 and -50. There is no clamping at zero, so a bar whose values are all negative
// has a negative Nmax too.
void ForzeAsteTravatura(const TUdf_Dati& d, const std::vector<int32_t>& aste, std::vector<double>& Nmax,
                        std::vector<double>& Nmin)
{
    Nmax.assign(aste.size(), 0), Nmin.assign(aste.size(), 0);
    for (size_t i = 0; i < aste.size(); ++i) {
        const auto& a = d.Asta(aste[i]);
        Nmax[i] = 10.0 * std::max({a.NiSoll.p.N, a.NiSoll.n.N, a.NfSoll.p.N, a.NfSoll.n.N});
        Nmin[i] = 10.0 * std::min({a.NiSoll.p.N, a.NiSoll.n.N, a.NfSoll.p.N, a.NfSoll.n.N});
    }
}

} // namespace udf
