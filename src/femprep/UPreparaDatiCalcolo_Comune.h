#pragma once
// Small queries on the building model that several preparation steps share.
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"

namespace femprep {

// Columns are the members that are not horizontal.
bool EPilastro(nubrel::TTipoAsta t);

// The section type of a member, nullptr when the number names none.
const vantor2::TSezione* Sezione(const nubrel::TInputMovra& m, int tipo);

// Web width and height of a beam section (cm).
void LarghezzaAltezza(const vantor2::TSezione& s, double& b, double& h);

} // namespace femprep
