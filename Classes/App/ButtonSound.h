// The click every button plays before it acts.
#pragma once

void PlayButtonSound();
