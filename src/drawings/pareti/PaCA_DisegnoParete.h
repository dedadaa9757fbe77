#pragma once
// The sheet of a layered wall from its drawing-data record: the elevation
// with every bar group, the two sections, the vertical-, horizontal- and
// edge-stirrup schedules with the count, diameter and length of each shape.
// A wall that is not drawable gets its reason written instead.
#include <string>

#include "drawings/fondazioni/Modexp_dxfreader.h"
#include "drawings/pareti/PaCA_Graficizzazione.h"

namespace drawings::pareti {

void DisegnaParetePSCA(fondazioni::TDestinazioneDxf& d, const TGraficizzPSCA& g, const std::string& titolo);

} // namespace drawings::pareti
