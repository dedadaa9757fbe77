// Steel column bases on the plan: where the project holds the data file of
// the steel-joint designer (".UnioniDiForza", format version 10), every
// base-plate joint of the storey is drawn at its node: the plate, the outer
// outline joined to it at the corners when the joint has one, and every bolt
// with its hexagonal nut, so that the anchor bolts are set out with the
// formwork.
#include <cmath>
#include <cstring>
#include <filesystem>

#include "drawings/carpenterie/UCarpenteria.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace drawings::carpenterie {

namespace {

constexpr double kGradiUdf = 3.14159265358979323846 / 180.0;

// The layout of the designer's file, version 10 (little-endian records).
namespace udf {
constexpr int32_t Versione = 10;
constexpr std::size_t DopoVersione = 40, Nodo = 386, Unione = 3487, DatiUnione = 55693;
// Offsets within the joint's design data `TDati` (lengths in mm).
constexpr std::size_t SottoTipo = 21, DiametroBullone = 108, ContornoEsterno = 220, Allargamento = 224,
                      NumBulloni = 24740, Larghezza = 24748, Lunghezza = 24752, Prolungamento = 24796,
                      Bulloni = 24804; // bolt i (1..): x at Bulloni + 8 i, y 4 further
} // namespace udf

// The designer's joint kinds, as the file stores them. Kinds 1 to 49 join
// steel members (family 1); the designer's further groups follow them.
enum class TEnumUnioni : uint8_t { UNI_none = 0, UNI_UdfTM_01 = 1, UNI_UdfTM_07 = 7, UNI_UdfTM_49 = 49 };

// The family of a joint kind: 0 none, 1 the steel-member joints, 2 and over
// the designer's other groups (never drawn on the plan).
int FamigliaUnione(TEnumUnioni k)
{
    const auto v = static_cast<uint8_t>(k);
    if (k == TEnumUnioni::UNI_none)
        return 0;
    return v >= static_cast<uint8_t>(TEnumUnioni::UNI_UdfTM_01) && v <= static_cast<uint8_t>(TEnumUnioni::UNI_UdfTM_49)
               ? 1
               : 2;
}

template <class T>
T LeggiUdf(const std::vector<uint8_t>& b, std::size_t off)
{
    if (off + sizeof(T) > b.size())
        vantor::LanciaRangeError(static_cast<long long>(off), 0, static_cast<long long>(b.size()));
    T v;
    std::memcpy(&v, b.data() + off, sizeof v);
    return v;
}

// The fields of the file's records the plan reads, at their offsets.
// A node: its storey and its plan position (cm).
struct TUdf_Dati_Nodo {
    uint8_t Piano = 0;
    float x = 0, Y = 0;
    static TUdf_Dati_Nodo Leggi(const std::vector<uint8_t>& b, std::size_t o)
    {
        return {LeggiUdf<uint8_t>(b, o + 2), LeggiUdf<float>(b, o + 13), LeggiUdf<float>(b, o + 17)};
    }
};

// A member of the designer's model: the plan reads none of it, only steps
// over the records.
struct TUdf_Dati_Asta {
    static constexpr std::size_t Dimensione = 549;
};

// A joint: present, its node (1-based), the roll of its first column
// (`Pilastri`, the first of two `TUdf_Dati_DatiAste` entries, degrees), its
// kind and the index of its design data (0-based).
struct TUdf_Dati_DatiUnioni {
    bool Pres = false;
    int32_t NumNodo = 0;
    float Roll = 0;
    TEnumUnioni EnumUnione = TEnumUnioni::UNI_none;
    int32_t IndUnione = 0;
    static TUdf_Dati_DatiUnioni Leggi(const std::vector<uint8_t>& b, std::size_t o)
    {
        return {LeggiUdf<uint8_t>(b, o) != 0, LeggiUdf<int32_t>(b, o + 3), LeggiUdf<float>(b, o + 16),
                static_cast<TEnumUnioni>(LeggiUdf<uint8_t>(b, o + 3182)), LeggiUdf<int32_t>(b, o + 3183)};
    }
};

// A joint's design data: present, then the designer's record `TDati`,
// whose fields are read at their offsets from `Dati`.
struct TUdf_Dati_DatiUnioniUdf {
    bool Pres = false;
    std::size_t Dati = 0;
    static TUdf_Dati_DatiUnioniUdf Leggi(const std::vector<uint8_t>& b, std::size_t o)
    {
        return {LeggiUdf<uint8_t>(b, o) != 0, o + 1};
    }
};

} // namespace

void TCarpenteria::DisegnaUnioniDiForza()
{
    const std::filesystem::path file = NomeFileTmp.string() + ".UnioniDiForza";
    std::error_code ec;
    if (NomeFileTmp.empty() || !std::filesystem::exists(file, ec))
        return;
    const std::vector<uint8_t> b = vantor::CaricaFile(file);
    if (b.size() < 4 || LeggiUdf<int32_t>(b, 0) != udf::Versione)
        return;
    // The counts and where each table starts; a file shorter than its
    // counts announce is damaged.
    const auto incompleto = [&] {
        throw vantor::EMovra("File delle unioni \"" + file.string() + "\" incompleto: nodi di base non disegnati");
    };
    std::size_t o = 4 + udf::DopoVersione;
    const auto conta = [&](std::size_t dim, std::size_t& inizio) {
        if (o + 4 > b.size())
            incompleto();
        const int32_t n = LeggiUdf<int32_t>(b, o);
        if (n < 0)
            incompleto();
        inizio = o + 4;
        o = inizio + static_cast<std::size_t>(n) * dim;
        if (o > b.size())
            incompleto();
        return n;
    };
    std::size_t nodi = 0, aste = 0, unioni = 0, dati = 0;
    const int32_t nN = conta(udf::Nodo, nodi);
    conta(TUdf_Dati_Asta::Dimensione, aste);
    const int32_t nC = conta(udf::Unione, unioni);
    o += 4;
    const int32_t nU = conta(udf::DatiUnione, dati);

    const std::string liv = Livello(checkdata::GDL_Liv_0);
    for (int32_t j = 0; j < nC; ++j) {
        const auto u = TUdf_Dati_DatiUnioni::Leggi(b, unioni + static_cast<std::size_t>(j) * udf::Unione);
        if (!u.Pres)
            continue;
        if (u.NumNodo < 1 || u.NumNodo > nN)
            vantor::LanciaRangeError(u.NumNodo, 1, nN);
        const auto n = TUdf_Dati_Nodo::Leggi(b, nodi + static_cast<std::size_t>(u.NumNodo - 1) * udf::Nodo);
        if (n.Piano != PianoCorrente || FamigliaUnione(u.EnumUnione) != 1)
            continue;
        if (u.IndUnione < 0 || u.IndUnione >= nU)
            vantor::LanciaRangeError(u.IndUnione, 0, nU - 1);
        const auto r = TUdf_Dati_DatiUnioniUdf::Leggi(b, dati + static_cast<std::size_t>(u.IndUnione) * udf::DatiUnione);
        if (!r.Pres)
            continue;
        const std::size_t t = r.Dati;
        const int sotto = b[t + udf::SottoTipo];
        // The base plates: the sub-kinds of the designer's plate joints.
        if (sotto != 2 && sotto != 5)
            continue;
        const double a = u.Roll - 90.0;
        const double cs = std::cos(a * kGradiUdf), sn = std::sin(a * kGradiUdf);
        double cx = n.x, cy = n.Y;
        // One convention for plate and bolts: local points turned by a and
        // carried to the centre, so the bolts fall inside the plate at any angle.
        const auto inPianta = [&](double x, double y) {
            return TPointS{static_cast<float>(cx + x * cs - y * sn), static_cast<float>(cy + x * sn + y * cs)};
        };
        const double L0 = LeggiUdf<int32_t>(b, t + udf::Lunghezza), E = LeggiUdf<int32_t>(b, t + udf::Prolungamento);
        const double w = LeggiUdf<int32_t>(b, t + udf::Larghezza) / 10.0;
        double l = L0 / 10.0;
        if (E > 0) {
            // The plate runs from E behind the node to its length before it.
            const TPointS c = inPianta(0, (L0 - E) / 20.0);
            cx = c.X, cy = c.Y;
            l += E / 10.0;
        }
        const auto rettangolo = [&](double bw, double bl) {
            return TVetPointS{inPianta(-bw / 2, -bl / 2), inPianta(-bw / 2, bl / 2), inPianta(bw / 2, bl / 2),
                              inPianta(bw / 2, -bl / 2)};
        };
        const TVetPointS piastra = rettangolo(w, l);
        ScriviPolilinea({}, 4, piastra, 1, liv, 0, 2, 10.0);
        const double G = LeggiUdf<int32_t>(b, t + udf::Allargamento);
        if (LeggiUdf<int32_t>(b, t + udf::ContornoEsterno) > 0 && G > 0) {
            const TVetPointS esterno = rettangolo(w + G / 10.0, l + G / 10.0);
            ScriviPolilinea({}, 4, esterno, 1, liv, 0, 2, 10.0);
            for (int i = 0; i < 4; ++i)
                ScriviLinea({}, liv, piastra[static_cast<std::size_t>(i)].X, piastra[static_cast<std::size_t>(i)].Y,
                            esterno[static_cast<std::size_t>(i)].X, esterno[static_cast<std::size_t>(i)].Y);
        }
        const double D = LeggiUdf<int32_t>(b, t + udf::DiametroBullone);
        const int nb = b[t + udf::NumBulloni];
        for (int i = 1; i <= nb; ++i) {
            const std::size_t p = t + udf::Bulloni + 8 * static_cast<std::size_t>(i);
            const TPointS q = inPianta(-w / 2 + LeggiUdf<float>(b, p) / 10.0, -l / 2 + LeggiUdf<float>(b, p + 4) / 10.0);
            ScriviCerchio({}, liv, q.X, q.Y, static_cast<float>(D / 20.0));
            // The nut: a hexagon in the plan's axes.
            ScriviCerchioPoligonale({}, 6, q.X, q.Y, static_cast<float>(D / 10.0), liv, 0);
        }
    }
}

} // namespace drawings::carpenterie
