// What a creature figure asks of the field view that shows it: the view
// follows the player's own figure by scrolling its map.
#pragma once

class FigureField {
public:
    virtual ~FigureField() = default;
    // The map's view to (x, y) of the map, at once when jump is set.
    virtual void ScrollMap(float x, float y, bool jump) = 0;
};
