#pragma once
// The symbols of the welded and bolted steel joints in the 3D view of a
// node, from the joints' stored records: a butt weld as the outline of the
// welded member's section where its end is cut, a lapped purlin's fillet
// welds as the two lines along the edges of its flange, a bolted lap as its
// bolts through the two flanges. A joint not designed (no record) draws
// nothing. Units: cm, the joint model's global axes (z up).
#include <cstdint>

#include "modules/udf/UDF_unioni3dVar.h"
#include "platform/corlin/Panel3d.h"

namespace udf {

// The welds' colour (yellow) and the bolts' (dark grey), ARGB.
constexpr uint32_t kColoreSaldature = 0xFFFFFF00;
constexpr uint32_t kColoreBulloni = 0xFF404040;
// Line widths (pixels): a weld, a bolt's shank.
constexpr float kSpessoreSaldatura = 4;
constexpr float kSpessoreBullone = 6;
// The members' axes (grey) and how far from the node they are drawn (cm).
constexpr uint32_t kColoreAste = 0xFF808080;
constexpr double kTrattoAsta = 60;
// A member's end face where the joints cut it (dark grey), its width.
constexpr uint32_t kColoreTaglioAsta = 0xFF505050;
constexpr float kSpessoreTaglioAsta = 2;

// The member the symbol of a welded or bolted joint is drawn on: the lower
// column of a column splice, the first beam otherwise (0 for none).
int32_t AstaSimboloCE(const TUdf_Dati_DatiUnioni& u);

// Adds the symbol of joint `IndUnione` (an index of the joint records) to
// the scene; a joint of another family, or one with no stored record or
// whose member is not in the model, adds nothing.
void DisegnaUnioneCE(const TUdf_Dati& d, int32_t IndUnione, corlin::TScenaPanel3D& sc);

// The node seen close: each member's first 60 cm from its end at the node
// (its end piece there, as the joints trim it: a light solid of its
// section, its cut end face outlined in dark grey, its axis in grey over it from
// the node), the symbols of the joints in the node's 13 slots, and the box
// of what was drawn.
corlin::TScenaPanel3D ScenaUnioniNodo(const TUdf_Dati& d, int32_t NumNodo);

} // namespace udf
