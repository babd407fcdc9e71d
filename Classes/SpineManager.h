// Skeleton templates shared by file and scale; filled with the caches work.
#pragma once

class SpineManager {};
