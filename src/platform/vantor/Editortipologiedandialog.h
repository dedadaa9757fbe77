#pragma once
// National-annex (DAN) factor type of the geotechnical checks and the
// model's editor of it. The nine groups of partial factors lie in the
// record in this order:
//   1, 2  soil parameters, sets M1 and M2: γ on tan φ', c', cu, unit weight γ;
//   3..5  spread foundations, sets R1, R2, R3: bearing capacity, sliding
//         (the record's other two places are not used);
//   6..9  piles, sets R1, R2, R3, R4: base, shaft in compression, total,
//         shaft in tension.
// The Eurocode's design approach 1 reads R1 and R4 of the piles, approach 2
// R2 and approach 3 R3; the Italian code's approach 1 reads R1 and R2,
// approach 2 R3.
#include <array>
#include <cstdint>
#include <string>

#include "platform/vantor/Flussi.h"

namespace vantor {

struct TDatiDAN {
    bool SoloApproccio2 = false;
    std::array<std::array<float, 4>, 9> Gruppi{};
    bool operator==(const TDatiDAN&) const = default;
};

constexpr int NumGruppiDAN = 9;
// The places the groups use (1-based group number): two for the spread
// foundations, four for the others.
int NumFattoriGruppoDAN(int gruppo);
// Partial factors lower than 1 would raise the resistances above their
// characteristic values; above 10 a value is a typing error, not a factor.
constexpr float FattoreMinimoDAN = 1.0f, FattoreMassimoDAN = 10.0f;

// The type a new model starts with: the Italian annex, whose factors are
// those of the Italian code's tables (M1, M2; R1, R2, R3 of spread
// foundations; bored piles R1, R2, R3, and R3 again for R4, which the
// Italian code does not have).
TDatiDAN DatiDANPredefiniti();

// Empty when every used factor lies in [FattoreMinimoDAN, FattoreMassimoDAN]
// and every unused place is a finite number; otherwise the Italian message
// naming the first factor that does not.
std::string ControllaDatiDAN(const TDatiDAN& d);
// The Italian name of a group ("Pali R3") and of a factor of it ("Base").
std::string NomeGruppoDAN(int gruppo);
std::string NomeFattoreDAN(int gruppo, int fattore);

// The model's DAN types: the default one, which every check reads.
class TEditorTipologieDANDialog {
public:
    const TDatiDAN& getTipoDefault() const { return tipo_; }
    // Refuses (EMovra with ControllaDatiDAN's message) a type with factors
    // out of range; the stored type is then unchanged.
    void setTipoDefault(const TDatiDAN& d);

    // Section version 1: int32 version, Boolean approach-2-only flag, the
    // 36 factors as Singles group by group. A damaged or newer section
    // raises EFileDanneggiato (EVersioneFile) and leaves the type as it was.
    void salvaStream(TFlusso& f) const;
    void leggeStream(TFlusso& f);
    bool operator==(const TEditorTipologieDANDialog&) const = default;

private:
    TDatiDAN tipo_ = DatiDANPredefiniti();
};

} // namespace vantor
