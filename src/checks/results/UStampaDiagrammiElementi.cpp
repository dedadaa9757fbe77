/*
 * Turns the check records of the working folder into a list of elements and prepares the points,
 * cells and colour steps their diagrams are drawn with. ElementiStampaDiagrammi runs one reader
 * per file, all appending to the same list; the readers go from the model numbers in a record to
 * solver members or plate groups through the lookup functions at the top. The drawing helpers at
 * the end read no file and work on their arguments alone.
 */
#include "checks/results/UStampaDiagrammiElementi.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace checks {

// Linear scan of the solver members, whose entries count from 1, so slot 0 is skipped. A number
// below 1 matches nothing, even if a solver member carries such a value in AstaModello.
std::vector<int> AsteSolutoreMembratura(const corlin::TSefInput& in, int glob)
{
    std::vector<int> r;
    if (glob < 1)
        return r;
    for (int a = 1; a <= in.NumAste && a < static_cast<int>(in.Aste.size()); ++a)
        if (in.Aste[static_cast<std::size_t>(a)].AstaModello == glob)
            r.push_back(a);
    return r;
}

int GruppoSolutorePiastra(const corlin::TSefInput& in, bool parete, int glob)
{
    for (int g : GruppiPiastreStampa(in, parete))
        if (in.Piastre[static_cast<std::size_t>(g)].NumeroGlobale == glob)
            return g;
    return 0;
}

std::vector<std::pair<int, int>> PareteSolutoreTelaio(const corlin::TSefInput& in, const nubrel::TInputMovra& m,
                                                      int telaio)
{
    std::vector<std::pair<int, int>> r;
    // A wall without a solver group is dropped here, so the result can be shorter than the list
    // PareteTelaio gives, whose order it keeps.
    for (int glob : PareteTelaio(m, telaio))
        if (const int g = GruppoSolutorePiastra(in, true, glob); g > 0)
            r.emplace_back(glob, g);
    return r;
}

namespace {

namespace fs = std::filesystem;

bool EsisteFileElementiStampa(const char* suffisso)
{
    // No working folder named: no check has been run, so no records.
    if (checkdata::NomeFileTmp().empty())
        return false;
    // With the error_code overload a failed file query answers false instead of throwing, so it
    // counts as a missing file.
    std::error_code ec;
    return fs::is_regular_file(checkdata::NomeFileLavoro(suffisso), ec);
}

// Beam spans and columns: the members of the record's list, and their
// solver elements.
template <class R>
void MembratureElementiStampa(const char* suffisso, TFamigliaElementoStampa famiglia, const corlin::TSefInput& in,
                              std::vector<TElementoStampaDiagrammi>& r)
{
    if (!EsisteFileElementiStampa(suffisso))
        return;
    R::FileApri(false);
    // Closes the file on every way out, also when FileRead throws. It is declared after FileApri,
    // so an opening that throws does not lead to a close.
    struct TChiudiElementiStampa {
        ~TChiudiElementiStampa() { R::FileChiudi(); }
    } chiudi;
    const int64_t n = R::FileSize();
    auto rec = std::make_unique<R>();
    for (int64_t k = 0; k < n; ++k) {
        rec->FileRead(k);
        TElementoStampaDiagrammi e;
        e.Famiglia = famiglia;
        e.Record = static_cast<int>(k) + 1;
        e.Piano = static_cast<int>(rec->Piano);
        e.Mater = rec->Mater;
        // Decided at compile time, so a record type other than TCampata need not have AndaturaV.
        if constexpr (std::is_same_v<R, checkdata::TCampata>)
            e.Spezzata = rec->AndaturaV == checkdata::TC_Spezzata;
        for (int32_t i = 1; i <= rec->Aste.Conta(); ++i) {
            const int glob = rec->Aste.Id[static_cast<std::size_t>(i)].Glob;
            // The number is stored even when no solver member matches, and one member may bring
            // several: member 7 meshed as solver members 12 and 13 gives Membrature {7} and
            // AsteSolutore {12, 13}. The two lists cannot be paired by index.
            e.Membrature.push_back(glob);
            const auto aste = AsteSolutoreMembratura(in, glob);
            e.AsteSolutore.insert(e.AsteSolutore.end(), aste.begin(), aste.end());
        }
        r.push_back(std::move(e));
    }
}

// Works like the reader of spans and columns, but looks up plate groups instead of solver members.
// A wall with no group adds its number to Membrature only.
void PareteElementiStampa(const corlin::TSefInput& in, std::vector<TElementoStampaDiagrammi>& r)
{
    if (!EsisteFileElementiStampa(".Pareti"))
        return;
    checkdata::TParete::FileApri(false);
    struct TChiudiPareteStampa {
        ~TChiudiPareteStampa() { checkdata::TParete::FileChiudi(); }
    } chiudi;
    const int64_t n = checkdata::TParete::FileSize();
    auto rec = std::make_unique<checkdata::TParete>();
    for (int64_t k = 0; k < n; ++k) {
        rec->FileRead(k);
        TElementoStampaDiagrammi e;
        e.Famiglia = TFamigliaElementoStampa::Parete;
        e.Record = static_cast<int>(k) + 1;
        e.Piano = rec->Piano;
        for (int32_t i = 1; i <= rec->Elem.Conta(); ++i) {
            const int glob = rec->Elem.Id[static_cast<std::size_t>(i)].Glob;
            e.Membrature.push_back(glob);
            if (const int g = GruppoSolutorePiastra(in, true, glob); g > 0)
                e.GruppiSolutore.push_back(g);
        }
        r.push_back(std::move(e));
    }
}

// Rafts and plate panels: typed files of fixed-size records; the panel is
// the record's storey and number among the model's rafts.
void PlateaElementiStampa(const corlin::TSefInput& in, const nubrel::TInputMovra& m,
                          std::vector<TElementoStampaDiagrammi>& r)
{
    if (!EsisteFileElementiStampa(".Platee"))
        return;
    using P = checkdata::TPLatea;
    const fs::path nome = checkdata::NomeFileLavoro(".Platee");
    std::ifstream f(nome, std::ios::binary);
    if (!f)
        throw vantor::EMovra("Impossibile leggere il file delle verifiche delle platee \"" + nome.string() + "\".");
    std::vector<char> b(sizeof(P));
    for (int k = 1; f.read(b.data(), static_cast<std::streamsize>(b.size())); ++k) {
        TElementoStampaDiagrammi e;
        e.Famiglia = TFamigliaElementoStampa::Platea;
        e.Record = k;
        e.Piano = static_cast<uint8_t>(b[P::Piano]);
        int32_t num = 0;
        // Copied with memcpy because the offset in the buffer need not be aligned for an int32_t.
        std::memcpy(&num, b.data() + P::NumPla, sizeof num);
        // The range test comes before getIdGlobale. A record whose number fails it is still added,
        // with both lists empty, so the family keeps one element per record.
        if (num >= 1 && num <= m.SolaiPlatee.numElementi(e.Piano)) {
            const int glob = m.SolaiPlatee.getIdGlobale(e.Piano, num);
            e.Membrature.push_back(glob);
            if (const int g = GruppoSolutorePiastra(in, false, glob); g > 0)
                e.GruppiSolutore.push_back(g);
        }
        r.push_back(std::move(e));
    }
    // A last record cut short is no record: the file ends there.
}

} // namespace

std::vector<TElementoStampaDiagrammi> ElementiStampaDiagrammi(const corlin::TSefInput& in, const nubrel::TInputMovra& m)
{
    std::vector<TElementoStampaDiagrammi> r;
    MembratureElementiStampa<checkdata::TCampata>(".Campate", TFamigliaElementoStampa::Campata, in, r);
    MembratureElementiStampa<checkdata::TColonna>(".Colonne", TFamigliaElementoStampa::Colonna, in, r);
    PareteElementiStampa(in, r);
    PlateaElementiStampa(in, m, r);
    return r;
}

// Two members of 300 and 200 cm give abscissas 0 to 300, then 300 to 500: the joint appears twice,
// once with each member's end value, so a jump between them stays visible.
std::vector<std::pair<double, double>> PuntiCatenaStampa(const std::vector<TStazioniAstaStampa>& aste, int comp)
{
    std::vector<std::pair<double, double>> r;
    // Columns 0 to 2 hold x y z, so component 2 is column 5. An out-of-range component is clamped:
    // 7 becomes 5, column 8.
    const std::size_t c = 3 + static_cast<std::size_t>(std::clamp(comp, 0, 5));
    double inizio = 0;
    for (const auto& st : aste) {
        // A skipped member adds no length either, so the following ones move back over its place.
        if (!st.Valido || st.NumStazioni < 1)
            continue;
        const auto& v = st.Valori;
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(st.NumStazioni), v.size());
        double s = 0;
        for (std::size_t k = 0; k < n; ++k) {
            if (k > 0)
                s += std::hypot(v[k][0] - v[k - 1][0], v[k][1] - v[k - 1][1], v[k][2] - v[k - 1][2]);
            r.emplace_back(inizio + s, v[k][c]);
        }
        inizio += s;
    }
    return r;
}

std::vector<TFacciaPiastraStampa> CelleMappaPiastraStampa(const TDiagrammaPiastraStampa& d, int divisioni)
{
    const int n = std::clamp(divisioni, 1, 10);
    std::vector<TFacciaPiastraStampa> r;
    for (const auto& f : d.Facce) {
        const std::size_t nv = f.Punti.size();
        // A face is also passed on uncut when it does not have one value per vertex, since the
        // interpolation reads Valori by vertex index.
        if (n == 1 || (nv != 3 && nv != 4) || f.Valori.size() != nv) {
            r.push_back(f);
            continue;
        }
        using TPunto = std::array<double, 2>;
        if (nv == 4) {
            // Bilinear in (u, v): P = (1-u)(1-v) P0 + u(1-v) P1 + u v P2 + (1-u) v P3.
            const auto punto = [&](int i, int j, TPunto& p, double& val) {
                // At i = j = 0 the weights pick P0, at i = n, j = 0 they pick P1. With n = 2 the
                // middle vertex (1, 1) weighs each corner 0.25 and gets the mean of the four
                // values.
                const double u = static_cast<double>(i) / n, w = static_cast<double>(j) / n;
                const double c[4] = {(1 - u) * (1 - w), u * (1 - w), u * w, (1 - u) * w};
                p = {0, 0};
                val = 0;
                for (std::size_t k = 0; k < 4; ++k) {
                    p[0] += c[k] * f.Punti[k][0];
                    p[1] += c[k] * f.Punti[k][1];
                    val += c[k] * f.Valori[k];
                }
            };
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    TFacciaPiastraStampa cella;
                    // The corners go round the cell in the same turn as P0 to P3 go round the
                    // face.
                    for (auto [a, b] : {std::pair{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}}) {
                        TPunto p;
                        double val;
                        punto(a, b, p, val);
                        cella.Punti.push_back(p);
                        cella.Valori.push_back(val);
                    }
                    r.push_back(std::move(cella));
                }
        } else {
            // Linear on the triangle: P = P0 + i/n (P1 - P0) + j/n (P2 - P0).
            const auto punto = [&](int i, int j, TFacciaPiastraStampa& cella) {
                const double a = static_cast<double>(i) / n, b = static_cast<double>(j) / n, c0 = 1 - a - b;
                cella.Punti.push_back({c0 * f.Punti[0][0] + a * f.Punti[1][0] + b * f.Punti[2][0],
                                       c0 * f.Punti[0][1] + a * f.Punti[1][1] + b * f.Punti[2][1]});
                cella.Valori.push_back(c0 * f.Valori[0] + a * f.Valori[1] + b * f.Valori[2]);
            };
            for (int j = 0; j < n; ++j)
                for (int i = 0; i + j < n; ++i) {
                    TFacciaPiastraStampa su;
                    punto(i, j, su);
                    punto(i + 1, j, su);
                    punto(i, j + 1, su);
                    r.push_back(std::move(su));
                    // The second triangle needs the vertex (i + 1, j + 1), which lies on the face
                    // only when i + j + 2 <= n. With n = 2, (0, 0) gives two triangles, (1, 0) and
                    // (0, 1) one each: 4 in all.
                    if (i + j + 2 <= n) {
                        TFacciaPiastraStampa giu;
                        punto(i + 1, j, giu);
                        punto(i + 1, j + 1, giu);
                        punto(i, j + 1, giu);
                        r.push_back(std::move(giu));
                    }
                }
        }
    }
    return r;
}

// With v = 4 in 0 to 10, 4 colours and 3 shades, t is 1.6: band 1, and the rest 0.6 times 4 steps
// gives 2.4, so shade 2.
TLivelloMappaStampa LivelloMappaPiastraStampa(double v, double vMin, double vMax, int numColori, int numSfumature)
{
    const int nc = std::clamp(numColori, 2, 20), ns = std::clamp(numSfumature, 0, 20);
    const double campo = vMax - vMin;
    // The negated test catches a NaN range too. A value that is not finite also gets the middle
    // band, number 2 of 5 colours.
    if (!(campo > 0) || !std::isfinite(v))
        return {nc / 2, 0};
    // The position in bands, then the share of the band in shade steps.
    const double t = std::clamp((v - vMin) / campo, 0.0, 1.0) * nc;
    // v = vMax gives t = nc, one past the last band; the clamp puts it in band nc - 1, where the
    // rest is 1 and the shade ns.
    const int banda = std::clamp(static_cast<int>(std::floor(t)), 0, nc - 1);
    const double resto = std::clamp(t - banda, 0.0, 1.0);
    const int sfumatura = std::clamp(static_cast<int>(std::floor(resto * (ns + 1))), 0, ns);
    return {banda, sfumatura};
}

} // namespace checks
