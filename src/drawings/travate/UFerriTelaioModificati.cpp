#include "drawings/travate/UFerriTelaioModificati.h"

#include <cmath>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace drawings {

namespace fs = std::filesystem;
using checkdata::TFerroTravata;

TArrayFerriTelai& FerriTelaiModificati()
{
    static TArrayFerriTelai f;
    return f;
}

namespace {

fs::path FileFerriTelaio(const fs::path& Base) { return fs::path(Base.string() + kEstensioneFerriTelaio); }

} // namespace

bool LeggiFerriTelaioModificati(const fs::path& Base, TArrayFerriTelai& Ferri)
{
    Ferri.clear();
    const fs::path p = FileFerriTelaio(Base);
    std::error_code ec;
    if (!fs::exists(p, ec))
        return false;
    vantor::TFlussoMemoria s;
    s.CaricaDaFile(p);
    const std::string danneggiato = "File delle armature modificate dei telai danneggiato (" + p.filename().string() +
                                    "): le modifiche non sono applicate";
    auto resta = [&](int64_t n) {
        if (s.Dimensione() - s.Posizione() < n)
            throw vantor::EFileDanneggiato(danneggiato);
    };
    resta(4);
    if (s.LeggiInteger() != 1)
        return true;
    resta(4);
    const int32_t N = s.LeggiInteger();
    // Every entry takes at least its 8 header bytes: a count the file cannot
    // hold is damage, not a size to allocate.
    if (N < 0 || static_cast<int64_t>(N) * 8 > s.Dimensione() - s.Posizione())
        throw vantor::EFileDanneggiato(danneggiato);
    TArrayFerriTelai letti(static_cast<std::size_t>(N));
    for (auto& e : letti) {
        resta(8);
        e.idT = s.LeggiInteger();
        const int32_t M = s.LeggiInteger();
        if (M < 0)
            throw vantor::EFileDanneggiato(danneggiato);
        resta(static_cast<int64_t>(M) * static_cast<int64_t>(kDimFerroTravataFile));
        e.fe.assign(static_cast<std::size_t>(M), {});
        try {
            for (auto& f : e.fe)
                checkdata::LeggiFerroTravata(s, f);
        } catch (const vantor::EFileDanneggiato&) {
            throw vantor::EFileDanneggiato(danneggiato);
        }
    }
    if (s.Posizione() != s.Dimensione())
        throw vantor::EFileDanneggiato(danneggiato);
    Ferri = std::move(letti);
    return true;
}

bool SalvaFerriTelaioModificati(const fs::path& Base, const TArrayFerriTelai& Ferri)
{
    vantor::TFlussoMemoria s;
    s.ScriviInteger(1);
    s.ScriviInteger(static_cast<int32_t>(Ferri.size()));
    for (const auto& e : Ferri) {
        s.ScriviInteger(e.idT);
        s.ScriviInteger(static_cast<int32_t>(e.fe.size()));
        for (const auto& f : e.fe)
            checkdata::ScriviFerroTravata(s, f);
    }
    s.SalvaSuFile(FileFerriTelaio(Base));
    return true;
}

std::vector<std::string> EliminaFerriTelaiNonValidi(TArrayFerriTelai& Ferri, int numTravate)
{
    std::vector<std::string> msg;
    TArrayFerriTelai tenuti;
    for (auto& e : Ferri) {
        if (e.idT >= 0 && e.idT < numTravate) {
            tenuti.push_back(std::move(e));
            continue;
        }
        msg.push_back("Armature modificate della travata " + std::to_string(e.idT + 1) +
                      " eliminate: la travata non esiste più nel modello (travate presenti: " +
                      std::to_string(numTravate) + ")");
    }
    Ferri = std::move(tenuti);
    return msg;
}

namespace {

// Vertices 1..Nv without the repeated ones (within 0.001 cm of the vertex
// kept before) and without the interior ones on the line of their two
// neighbours (within 0.001 cm).
void PulisciVertici(TFerroTravata& f)
{
    constexpr double tol = 1e-3;
    std::vector<checkdata::TPuntoFerro> p;
    for (int j = 1; j <= f.Nv; ++j) {
        const auto& v = f.Vertici[static_cast<std::size_t>(j)];
        if (!p.empty() && std::hypot(v.x - p.back().x, v.y - p.back().y) <= tol)
            continue;
        p.push_back(v);
    }
    for (std::size_t j = 1; j + 1 < p.size();) {
        const auto& a = p[j - 1];
        const auto& b = p[j];
        const auto& c = p[j + 1];
        const double L = std::hypot(c.x - a.x, c.y - a.y);
        const double d = L > 0 ? std::fabs((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / L : 0;
        // On the line and between its neighbours: the bar goes straight on.
        const bool avanti = (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y) >= 0;
        if (d <= tol && avanti)
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(j));
        else
            ++j;
    }
    f.Nv = static_cast<uint8_t>(p.size());
    for (std::size_t j = 0; j < p.size(); ++j)
        f.Vertici[j + 1] = p[j];
}

} // namespace

void ConvertiFerriTelaioInFerriTravata(const TArrayFerriTelai& Ferri, int telaio, bool ModoEditor,
                                       std::vector<TFerroTravata>& bars)
{
    bars.clear();
    for (const auto& e : Ferri) {
        if (e.idT != telaio)
            continue;
        bars.assign(e.fe.size(), {});
        for (std::size_t j = 0; j < e.fe.size(); ++j) {
            checkdata::CopiaFerroTravata(e.fe[j], bars[j]);
            if (ModoEditor)
                continue;
            if (bars[j].Num < 0 || bars[j].Num > 255)
                throw vantor::ERangeError("numero di ferri " + std::to_string(bars[j].Num) + " fuori da 0..255");
            if (bars[j].Nv > TFerroTravata::MaxVertici)
                throw vantor::ERangeError("vertici " + std::to_string(bars[j].Nv) + " fuori da 0..20");
            PulisciVertici(bars[j]);
        }
    }
}

} // namespace drawings
