#include "editor/model/commands/media/movie.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/nullable_field.h"

EnterMovie EnterMovie::read(const UxQuilletEditData& line) {
    EnterMovie self;
    FieldReader in(line.text);
    if (line.version() >= 1)
        in(self.objectId);
    in(self.movieId, self.soundEffect, self.layer, self.options, self.area);
    if (line.version() >= 2) {
        in(field::nullable(self.file), field::nullable(self.extensionImage));
    } else {
        self.options = self.options != 0 ? unsigned{kLoops} : 0;
        in(self.file);
    }
    return self;
}
