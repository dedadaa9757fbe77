// The bill of piles: the piles of the plinths on piles, their bars, steel
// casings and concrete, by diameter or by material.
#include "drawings/quantities/UContabilita.h"
#include "drawings/quantities/UContabilita_Interno.h"

#include <cstring>
#include <cmath>
#include <numbers>

#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/foundations/URecordPlinto.h"
#include "drawings/fondazioni/UDisegnoPali.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings::quantities {

namespace v = vantor;

namespace {

template <class T>
T CampoRecord(const std::vector<uint8_t>& r, std::size_t off)
{
    if (off + sizeof(T) > r.size()) v::LanciaRangeError(static_cast<long long>(off), 0, static_cast<long long>(r.size()));
    T x;
    std::memcpy(&x, r.data() + off, sizeof(T));
    return x;
}

// Halves to the even neighbour, as the counts of hoops are rounded.
long long ArrotondaPari(double x) { return std::llrint(x); }

struct TPlintoPali {
    int Numero = 0; // in the file, from 1
    int Filo = 0, Tipo = 0, Schema = 0, NumPali = 0;
    std::vector<uint8_t> Record;
};

// The plinths of ".Plinti" whose checks were satisfied and that stand on
// piles (every layout but the trapezoidal and the block footings).
std::vector<TPlintoPali> PlintiSuPali(const std::vector<std::vector<uint8_t>>& plinti)
{
    namespace P = checkdata::plinto;
    std::vector<TPlintoPali> r;
    for (int n = 1; n <= static_cast<int>(plinti.size()); ++n) {
        const auto& b = plinti[static_cast<std::size_t>(n - 1)];
        if (b[P::Esito] != checkdata::EV_OK) continue;
        const int schema = CampoRecord<int32_t>(b, P::TipoPlinto);
        if (schema == 11 || schema == 12) continue;
        TPlintoPali p;
        p.Numero = n;
        p.Filo = CampoRecord<int32_t>(b, 2);
        p.Tipo = CampoRecord<int32_t>(b, 11);
        p.Schema = schema;
        p.NumPali = checkdata::CategoriaTipoPlinto(b.data());
        p.Record = b;
        r.push_back(std::move(p));
    }
    return r;
}

} // namespace

void TContabilita::ContabilizzaPali(const nubrel::TInputMovra& InputMovra, bool FlagSortXMater)
{
    Protetto([&] { ContabilizzaPaliCorpo(InputMovra, FlagSortXMater); });
}

void TContabilita::ContabilizzaPaliCorpo(const nubrel::TInputMovra& m, bool FlagSortXMater)
{
    namespace P = checkdata::plinto;
    namespace Pa = checks::ris_plinto::palo;
    namespace Mi = checks::ris_plinto::palo::microp;
    using vantor2::TTipoMateriale;
    using vantor2::TTipologiaPlinti;
    const int S = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    if (!ApriDoc(m, "Contabilità Pali", S, "", false, false, 24)) return;
    const auto plintiRec = checkdata::LeggiRecordVerifiche(checkdata::NomeFileTmp(), checkdata::TFamigliaRecord::Plinti, &m);
    if (plintiRec.empty()) {
        StampaNota("Pali: non disponibile (verifiche dei plinti assenti).");
        ChiudiDoc(true, true);
        return;
    }
    const auto plinti = PlintiSuPali(plintiRec);
    const auto& mat = m.EditorMateriali;
    // The pile results of the first limit-state block.
    const std::size_t R0 = P::Blocchi[0] + checks::ris_plinto::Inizio;
    auto tipoDi = [&](const TPlintoPali& p) -> const TTipologiaPlinti& { return m.EditorTipologiePlinti.getTipo(p.Tipo); };
    auto peso = [](int d, double l) { return checkdata::PesoFerri(d, l); };
    auto controllaMat = [](int ma) {
        if (ma < 1 || ma > MaxMat) v::LanciaRangeError(ma, 1, MaxMat);
    };
    // The rows of one matrix by material and key (diameter or thickness):
    // a TOTALE per material, then the TOTALE of the table.
    auto righePerMateriale = [&](const auto& L, TTipoMateriale tipo, auto etichetta, auto pesoDi) {
        v::StampaCr3("");
        TotaliTot1->fill({});
        PrimoRigo = true;
        for (int ma = 1; ma < static_cast<int>(L.size()); ++ma) {
            StampaMat = true;
            TotaliElem.fill(0);
            bool righe = false;
            for (std::size_t k = 0; k < L[ma].size(); ++k) {
                if (L[ma][k] <= 0) continue;
                Dati = {};
                Dati[1] = StampaMat ? mat.getNomeMateriale(tipo, ma) : "";
                Dati[2] = etichetta(static_cast<int>(k));
                StampaRiga(m, 0, 0, 0, -2, 3, static_cast<float>(L[ma][k]), pesoDi(static_cast<int>(k), L[ma][k]), 0);
                righe = true;
            }
            if (righe) StampaTotaleElem(3);
        }
        StampaTotaleTot1(0, 3);
        ChiudiTabella();
    };

    // Table 1: the bars of the concrete piles.
    {
        NCol = 5;
        for (int i = 0; i < 5; ++i) {
            LargMM[i] = 26;
            Align[i] = i < 2 ? 0 : 2;
            Bold[i] = i == 0;
            FMTDati[i] = i >= 2 ? "%8.1f" : "";
        }
        DatiT = {};
        DatiT[0] = "Arm.";
        DatiT[1] = "Tipo Mat";
        DatiT[2] = "Diametro [mm]";
        DatiT[3] = "Sviluppo [ml]";
        DatiT[4] = "Peso [kg]";
        std::vector<std::array<double, MaxFi + 1>> L(MaxMat + 1, std::array<double, MaxFi + 1>{});
        // No drawing file: each pile's sheet is drawn for its bars' lengths
        // only, so the bill counts the bars the site is given: the head
        // anchorage, the commercial pieces with their laps, the lower
        // stretch's own bars and the stirrups of every zone.
        drawings::fondazioni::TModExpDxfReader w;
        for (const auto& p : plinti) {
            const auto& t = tipoDi(p);
            if (t.CategoriaPalo != TTipologiaPlinti::PaloTrivellato) continue; // micropiles: no bars here
            const int ma = t.NumMatAcc;
            controllaMat(ma);
            const int n = p.NumPali;
            drawings::fondazioni::TLunghezzeFerriPlinto barre{};
            const auto disegnato = drawings::fondazioni::DisegnaPaloPlintoCaricato(
                w, p.Record, p.Numero, drawings::fondazioni::TipoPaloDaModello(m, p.Tipo), barre);
            for (int fi = 1; fi < static_cast<int>(barre.size()); ++fi)
                if (barre[static_cast<std::size_t>(fi)] > 0) {
                    ControllaMatFi(ma, fi);
                    L[ma][fi] += barre[static_cast<std::size_t>(fi)] * n / 100.0;
                }
            // The stirrups as the sheet draws them: the head zone at its
            // pitch, the rest of the upper stretch at the ordinary one and
            // a lower stretch at its own, on the stirrup's centre line.
            const int fs = p.Record[R0 + Pa::FiStaffe];
            if (fs != 0) {
                ControllaMatFi(ma, fs);
                L[ma][fs] += disegnato.SviluppoStaffe * n / 100.0;
            }
        }
        righePerMateriale(L, TTipoMateriale::AcciaioArmature, [](int d) { return std::to_string(d); },
                          [&](int d, double l) { return static_cast<float>(peso(d, l)); });
    }

    // Table 2: the casings of the single micropiles, by steel and wall
    // thickness (tenths of a millimetre, 1.0 to 40.0 mm).
    std::string notaCamicie;   // under the last table
    {
        DatiT[0] = "Camicia";
        DatiT[2] = "Spessore [mm]";
        DatiT[3] = "Volume [m³]";
        FMTDati[3] = "%8.3f";
        constexpr int MaxChiave = 400;
        std::vector<std::array<double, MaxChiave + 1>> V(MaxMat + 1, std::array<double, MaxChiave + 1>{});
        namespace Cm = checks::ris_plinto::palo::camicia;
        std::string senzaAncoraggio;   // plinths whose record keeps no casing length
        for (const auto& p : plinti) {
            const auto& t = tipoDi(p);
            if (p.Schema != 13 || t.CategoriaPalo != TTipologiaPlinti::Micropalo) continue;
            const int ma = t.NumMatAccCarp;
            controllaMat(ma);
            const double sp = CampoRecord<float>(p.Record, R0 + Mi::RisultSLU + Mi::R_Spes_Cam);
            const double area = CampoRecord<float>(p.Record, R0 + Mi::RisultSLU + Mi::R_Area);
            const long long k = ArrotondaPari(sp * 10.0);
            if (k < 10 || k > MaxChiave) v::LanciaRangeError(k, 10, MaxChiave);
            // The casing runs the micropile's length and its anchorage into
            // the cap, as the check kept it; a record written before kept
            // none and the micropile's own length stands for it.
            double lung = t.LunghezzaPalo;
            if (p.Record[R0 + Cm::Tenuto] == 1) {
                lung = CampoRecord<float>(p.Record, R0 + Cm::LunghCamicia);
                if (!std::isfinite(lung) || !(lung > 0) || lung > 1.0e5)
                    throw v::EMovra("Plinto n. " + std::to_string(p.Numero) + " (filo " + std::to_string(p.Filo) +
                                    "): lunghezza della camicia dei micropali non valida nel file dei risultati, "
                                    "computo dei pali interrotto.");
            } else
                senzaAncoraggio += (senzaAncoraggio.empty() ? "" : ", ") + std::to_string(p.Numero);
            V[ma][k] += lung * area * p.NumPali / 1e6;
        }
        righePerMateriale(V, TTipoMateriale::AcciaioCarpenteria, [&](int k) { return Formatta(2, k / 10.0f); },
                          [](int, double vol) { return static_cast<float>(7850.0 * vol); });
        if (!senzaAncoraggio.empty())
            notaCamicie = "Camicie dei micropali dei plinti " + senzaAncoraggio +
                          ": lunghezza dell'ancoraggio nel plinto non disponibile (verifiche eseguite con una "
                          "versione precedente), computata la sola lunghezza del micropalo; ripetere le verifiche "
                          "dei plinti.";
    }

    // Table 3: the piles, by concrete or by diameter.
    {
        NCol = 8;
        const std::array<int32_t, 8> larg = {26, 26, 13, 13, 13, 25, 26, 26};
        for (int i = 0; i < MaxColonne; ++i) {
            LargMM[i] = i < 8 ? larg[i] : 0;
            Align[i] = i == 0 || (i == 1 && FlagSortXMater) ? 0 : 2;
            Bold[i] = i == 0;
            FMTDati[i].clear();
        }
        FMTDati[5] = FMTDati[6] = "%8.2f";
        FMTDati[7] = "%8.3f";
        DatiT = {};
        DatiT[0] = FlagSortXMater ? "CLS" : "Diametri";
        DatiT[1] = FlagSortXMater ? "Tipo Mat" : "Diametro [cm]";
        DatiT[2] = "Filo";
        DatiT[3] = "TIPO";
        DatiT[4] = "Num";
        DatiT[5] = "Profondità [ml]";
        DatiT[6] = "Lunghezza [ml]";
        DatiT[7] = "Volume [m³]";
        v::StampaCr3("");
        TotaliTot1->fill({});
        PrimoRigo = true;
        auto riga = [&](const TPlintoPali& p, const std::string& gruppo, int ind) {
            const auto& t = tipoDi(p);
            const double Lp = t.LunghezzaPalo, D = t.DiametroPalo;
            const int n = p.NumPali;
            Dati = {};
            Dati[1] = StampaMat ? gruppo : "";
            Dati[2] = std::to_string(p.Filo);
            Dati[3] = std::to_string(p.Tipo);
            Dati[4] = std::to_string(n);
            Dati[5] = Formatta(5, static_cast<float>(Lp / 100.0));
            StampaRiga(m, 0, ind, ind, -2, 6, static_cast<float>(n * Lp / 100.0),
                       static_cast<float>((D / 2) * (D / 2) * std::numbers::pi * Lp * n / 1e6), 0);
        };
        if (FlagSortXMater) {
            for (int c = 1; c <= MaxMat; ++c) {
                StampaMat = true;
                TotaliElem.fill(0);
                bool righe = false;
                for (const auto& p : plinti) {
                    const auto& t = tipoDi(p);
                    if (t.NumMatCls != c || !(p.Schema < 11 || p.Schema == 13)) continue;
                    riga(p, mat.getNomeMateriale(TTipoMateriale::Cls, c), c);
                    righe = true;
                }
                if (righe) StampaTotaleElem(6);
            }
        } else {
            constexpr int MaxDiametro = 999;
            std::vector<bool> presenti(MaxDiametro + 1, false);
            auto diametro = [&](const TPlintoPali& p) {
                const long long d = std::llround(tipoDi(p).DiametroPalo);
                if (d < 0 || d > MaxDiametro) v::LanciaRangeError(d, 0, MaxDiametro);
                return static_cast<int>(d);
            };
            for (const auto& p : plinti) presenti[diametro(p)] = true;
            for (int d = 0; d <= MaxDiametro; ++d) {
                if (!presenti[d]) continue;
                StampaMat = true;
                TotaliElem.fill(0);
                bool righe = false;
                for (const auto& p : plinti)
                    if (diametro(p) == d) {
                        riga(p, std::to_string(d), 0);
                        righe = true;
                    }
                if (righe) StampaTotaleElem(6);
            }
        }
        StampaTotaleTot1(0, 6);
        ChiudiTabella();
    }
    if (!notaCamicie.empty()) {
        v::StampaCr3("");
        StampaNota(notaCamicie);
    }
    ChiudiDoc(true, true);
}

} // namespace drawings::quantities
