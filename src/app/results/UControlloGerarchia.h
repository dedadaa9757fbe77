#pragma once
// The capacity-design pre-check the main window runs after the user changed
// designed bars interactively (graphic input, check-result viewer) and
// before the drawing window and the check viewer open: the hierarchy of
// strengths prepared (and, when asked, checked) again on the current
// results, and the structural joints checked again, so that the user learns
// at once when an edit breaks them. It writes the family record files as a
// check run does; the model's check state is left as it is.
#include <string>

namespace nubrel {
class TInputMovra;
}

namespace app {

struct TEsitoControlloGerarchia {
    bool Gerarchia = false;          // the capacity-design phases ran
    bool Nodi = false;               // the joint check ran
    bool GerarchiaFallita = false;   // the capacity-design check failed
    bool NodiFalliti = false;        // the joint check failed
};

// `base`: the working base name of the record files; `fileCalcolo`: the
// linear results. With `flagEseguiVerifica` false only the preparation of
// the capacity design runs (nothing is judged, nothing is said); with true
// its check and the joints' follow, and each failure is told to the user
// through the shared dialogs. Nothing runs for an assessment by PGA, nor
// while the model has no calculation or no check elements to work on.
// An exception of a phase reaches the caller.
TEsitoControlloGerarchia ControllaGerarchiaResistenze(nubrel::TInputMovra& modello, const std::string& base,
                                                       const std::string& fileCalcolo, bool flagEseguiVerifica);

// Hears the model's change notices while an editor of its own works on it
// (the 3D frame editor): when the editor closes, a model that was changed
// gets the pre-check, one that was only looked at does not. The watch ends
// with the object.
class TOsservaModificheModello {
public:
    explicit TOsservaModificheModello(nubrel::TInputMovra& modello);
    ~TOsservaModificheModello();
    TOsservaModificheModello(const TOsservaModificheModello&) = delete;
    TOsservaModificheModello& operator=(const TOsservaModificheModello&) = delete;
    // Some operation of the model ended while watched.
    bool Modificato() const { return modifiche_ > 0; }
    int Modifiche() const { return modifiche_; }

private:
    nubrel::TInputMovra& modello_;
    int chiave_ = 0;
    int modifiche_ = 0;
};

} // namespace app
