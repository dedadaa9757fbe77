#pragma once
// The report settings window's own rules that other units do not use:
// attaching a foundation-plan picture to a plan slot.
#include <filesystem>
#include <functional>
#include <string>

namespace vantor {
class TBitmap;
}

namespace report {

// Largest side of a foundation-plan picture kept as it is (pixels).
constexpr int LatoMaxPianta = 600;

enum class TEsitoPianta { Allegata, Adattata, Rifiutata };

// Attaches the bitmap `file` to plan slot `slot` (0-based) of ImpRelGeo:
// its name without folder and extension is recorded as the slot's picture,
// and the picture is kept in the working folder under that name + ".bmp".
// A picture wider or taller than 600 pixels is offered for fitting
// (`adatta` answers the question): fitted to the 600 x 600 box, or refused
// (the name stays recorded and the working file is left as it was). The
// picture kept is returned in `mostrata` (empty when refused).
// ERangeError for a slot the record does not have; EMovra for a file that
// is not a readable bitmap.
TEsitoPianta AllegaImmaginePianta(int slot, const std::filesystem::path& file, const std::function<bool()>& adatta,
                                  vantor::TBitmap& mostrata);
// The question asked before fitting.
extern const char* const DomandaAdattaPianta;
// "Elimina Immagine": the slot records no picture any more, so the report
// prints none for it; the picture's file in the working folder is removed
// unless another slot still shows it. ERangeError for a slot the record
// does not have.
void EliminaImmaginePianta(int slot);

} // namespace report
