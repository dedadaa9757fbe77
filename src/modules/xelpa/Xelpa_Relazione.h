#pragma once
// The panel module's own report ("Nuovo.xelpa.rtf"): the checked panel's
// name, its layup, the overall verdict and the summary of each of the
// twelve outcomes (governing node and combination, utilisation, safety
// factor, kind, k_mod of the governing combination, the stress terms), in
// the order of the module's summaries. Nothing goes back to the panel.
#include <filesystem>
#include <string>
#include <vector>

namespace xelpa {

class TXelpa_Verifiche;
struct TRiepilogoVerifica;

// One outcome's summary lines as the report and the window show them: those
// of RigheRiepilogoVerifica with the k_mod of its governing combination, a
// stability outcome followed by the buckling-length factor it took.
std::vector<std::string> RigheRiepilogo(const TXelpa_Verifiche& v, const TRiepilogoVerifica& r);

// The report's paragraphs as lines, in writing order: what the document
// holds, for the window and the tests.
std::vector<std::string> RigheRelazioneXlam(const TXelpa_Verifiche& v);

// Writes the report of `v` to `file` through the report writer. False,
// nothing written, when the checks have not run since the last change
// (the caller says "Eseguire prima le verifiche!") or the file cannot be
// created.
bool ScriviRelazioneXlam(const TXelpa_Verifiche& v, const std::filesystem::path& file);

} // namespace xelpa
